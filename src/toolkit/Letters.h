#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit::letters {

// Texts inside the programs are UTF-8, but every limit the user meets counts letters: one letter is
// one code point, however many bytes it takes. A byte that does not start a well-formed sequence
// counts as a letter of its own, so a damaged text is still counted and cut without a fault.

// The number of letters in `text`.
std::size_t count(std::string_view text);

// The byte offset at which letter `index` (0-based) starts; text.size() when there are not so many.
std::size_t offset_of(std::string_view text, std::size_t index);

// The first `limit` letters of `text`, never half a letter.
std::string_view first(std::string_view text, std::size_t limit);

// The byte offset of the letter boundary at or before `offset`.
std::size_t boundary_at_or_before(std::string_view text, std::size_t offset);

// The byte offset where the letter that ends at `offset` starts (0 at the start of the text).
std::size_t previous(std::string_view text, std::size_t offset);

// The text as the machine's 8-bit code page (Windows-1252) holds it: one byte per letter; a letter the
// code page has no place for becomes "?".
std::string to_code_page(std::string_view text);

// The letter a byte of that code page stands for, as UTF-8 ("?" for the five unassigned bytes).
std::string from_code_page(unsigned char byte);

} // namespace toolkit::letters
