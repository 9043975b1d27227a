#include "controls.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "form.h"

namespace zorgant::forms {

Control::Control(Form& form, std::string name, int index) : form_(form), name_(std::move(name)), index_(index)
{
    form.registerControl(this);
}

void Control::move(double newLeft, double newTop, double newWidth, double newHeight)
{
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
}

bool Control::isShown() const
{
    for (const Control* c = this; c; c = c->container) {
        if (!c->visible) return false;
    }
    return true;
}

void CheckBox::setValue(int v)
{
    if (v == value_) return;
    value_ = v;
    if (onClick) onClick();
}

void ScrollBar::setValue(int v)
{
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    if (v == value_) return;
    value_ = v;
    if (onChange) onChange();
}

void ScrollBar::setRange(int newMin, int newMax)
{
    min = newMin;
    max = newMax;
    setValue(value_);
}

void TextBox::setText(const std::string& t)
{
    if (t == text_) return;
    text_ = t;
    if (onChange) onChange();
}

namespace {

bool matchFrom(const std::string& name, std::size_t n, const std::string& pattern, std::size_t p)
{
    while (p < pattern.size()) {
        const char pc = pattern[p];
        if (pc == '*') {
            for (std::size_t k = n; k <= name.size(); ++k) {
                if (matchFrom(name, k, pattern, p + 1)) return true;
            }
            return false;
        }
        if (n >= name.size()) return false;
        if (pc != '?' && std::tolower(static_cast<unsigned char>(pc)) != std::tolower(static_cast<unsigned char>(name[n]))) return false;
        ++n;
        ++p;
    }
    return n == name.size();
}

}  // namespace

bool matchesPattern(const std::string& name, const std::string& pattern)
{
    // "*.*" matches every name, with or without a dot.
    if (pattern == "*.*") return true;
    return matchFrom(name, 0, pattern, 0);
}

void FileListBox::setPattern(const std::string& p)
{
    pattern_ = p;
    refresh();
}

void FileListBox::refresh()
{
    files_.clear();
    // The list shows what can be listed; a folder that cannot be read lists nothing.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (matchesPattern(name, pattern_)) files_.push_back(name);
    }
    std::sort(files_.begin(), files_.end());
    listIndex = -1;
}

std::string FileListBox::fileName() const
{
    if (listIndex < 0 || listIndex >= static_cast<int>(files_.size())) return {};
    return files_[static_cast<std::size_t>(listIndex)];
}

void FileListBox::pick(int i)
{
    listIndex = i;
    if (onClick) onClick();
}

}  // namespace zorgant::forms
