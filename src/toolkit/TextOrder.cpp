/*
 * Compares strings byte by byte after folding ASCII letters to lower case, independent of any
 * locale.
 */
#include "toolkit/TextOrder.h"

#include <algorithm>

namespace toolkit {

char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool less_ignoring_case(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) {
                                            // Compared as unsigned, since bytes above 127 would
                                            // sort before the letters where char is signed.
                                            return static_cast<unsigned char>(lower_ascii(x)) <
                                                   static_cast<unsigned char>(lower_ascii(y));
                                        });
}

bool equal_ignoring_case(const std::string& a, const std::string& b)
{
    // Sizes go first because std::equal reads as many bytes of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower_ascii(x) == lower_ascii(y); });
}

} // namespace toolkit
