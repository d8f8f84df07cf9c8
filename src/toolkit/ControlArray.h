#pragma once

#include "toolkit/Error.h"

#include <memory>
#include <string>
#include <vector>

namespace toolkit {

class Form;

// A control array: `count` controls of one kind sharing a name, told apart by index (`Image1(0)` ..
// `Image1(17)`). Each element is a control of its own (index() gives its index); set each element's
// handlers, passing the index along where the handler needs it.
template <class T>
class ControlArray {
public:
    ControlArray(Form& form, const std::string& name, int count) {
        items_.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            items_.push_back(std::make_unique<T>(form, name));
            items_.back()->set_index(i);
        }
    }

    T& operator()(int index) const { return at(index); }
    T& operator[](int index) const { return at(index); }
    int size() const { return static_cast<int>(items_.size()); }

    template <class F>
    void for_each(F&& f) const {
        for (auto& item : items_) f(*item);
    }

private:
    T& at(int index) const {
        if (index < 0 || index >= size()) throw Error(Error::InvalidArrayIndex, "control array index");
        return *items_[static_cast<std::size_t>(index)];
    }
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace toolkit
