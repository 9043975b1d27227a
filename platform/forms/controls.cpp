/*
 * Implements what the control models do when their values change or they are used. Each setter
 * stores the new value first and then runs the control's handler there and then, only when the
 * value really changed. The player's picks raise their event even when nothing changed. Each
 * control adds itself to its form's list when it is built, and `Form::find` and the view reach it
 * through that list. The file list reads the current directory through a case-blind pattern, the
 * directory list rebuilds its parent chain and subdirectories, and a picture box sizes a canvas to
 * the display pixels it covers.
 */
#include "controls.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "../base/file_systems.h"
#include "../base/screen_units.h"
#include "application.h"
#include "form.h"

namespace zorgant::forms {

Control::Control(Form& form, std::string name, int index) : form_(form), name_(std::move(name)), index_(index)
{
    // The form keeps only this pointer, and `find` and `controls()` reach the control through it.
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
    // Walks up the container chain. A null container is the form itself, whose own visibility is
    // not checked here.
    for (const Control* c = this; c; c = c->container) {
        if (!c->visible) return false;
    }
    return true;
}

void CheckBox::setValue(int v)
{
    // Setting the value the box already has raises no click, so setting the same value twice runs
    // `onClick` once.
    if (v == value_) return;
    value_ = v;
    if (onClick) onClick();
}

void ScrollBar::setValue(int v)
{
    // The bounds are put in order first, so a bar with min 10 and max 0 still keeps values in
    // 0..10: 15 becomes 10.
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    if (v == value_) return;
    value_ = v;
    if (onChange) onChange();
}

void ScrollBar::setRange(int newMin, int newMax)
{
    min = newMin;
    max = newMax;
    // Re-applying the current value pulls it into the new range: a value of 50 after setRange(0,
    // 20) becomes 20 and raises `onChange`.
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
    // `*` tries every split point k from n to the end, the empty tail included. `?` takes any one
    // character, and other characters compare after `tolower`. For "*.map" against "A.MAP", k=1
    // leaves ".map" to match ".MAP".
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
    // Name characters left over after the pattern mean no match, so "a.mapx" fails "*.map".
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
    // A directory that cannot be opened, or an error while stepping through it, ends the loop and
    // keeps what was read so far.
    for (std::filesystem::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // An entry whose type cannot be read counts as not a regular file and is left out.
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (matchesPattern(name, pattern_)) files_.push_back(name);
    }
    // `std::string` order compares bytes, so upper-case names sort before lower-case ones.
    std::sort(files_.begin(), files_.end());
    notes_.clear();
    // `notes_` runs parallel to `files_`, one note per index, and `noteOf` is asked once per file
    // on each refresh.
    for (const std::string& f : files_) notes_.push_back(noteOf ? noteOf(f) : std::string());
    // The old selection is dropped because its index referred to the previous list.
    listIndex = -1;
}

std::string FileListBox::entry(std::size_t i) const
{
    // `at` throws `std::out_of_range` for an index past the list.
    const std::string& note = notes_.at(i);
    return note.empty() ? files_.at(i) : files_.at(i) + "   " + note;
}

std::string FileListBox::fileName() const
{
    if (listIndex < 0 || listIndex >= static_cast<int>(files_.size())) return {};
    return files_[static_cast<std::size_t>(listIndex)];
}

void FileListBox::pick(int i)
{
    listIndex = i;
    // The click is raised even when the same index is picked again.
    if (onClick) onClick();
}

void DriveListBox::refresh() { drives = mountedFileSystems(); }

void DriveListBox::setDrive(const std::filesystem::path& d)
{
    if (d == drive_) return;
    drive_ = d;
    if (onChange) onChange();
}

void DriveListBox::pick(const std::filesystem::path& d)
{
    drive_ = d;
    if (onChange) onChange();
}

void DirListBox::setPath(const std::filesystem::path& p)
{
    std::error_code ec;
    // `lexically_normal` folds "." and ".." without touching the disk. If `absolute` fails,
    // `target` may be empty and `p` itself is read.
    const std::filesystem::path target = std::filesystem::absolute(p, ec).lexically_normal();
    std::vector<std::filesystem::path> subdirectories;
    std::filesystem::directory_iterator it(target.empty() ? p : target, ec);
    // The throw comes before any member is changed, which is how the list stays as it was.
    if (ec) throw GameError("cannot read the directory " + p.string() + ": " + ec.message());
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) throw GameError("cannot read the directory " + p.string() + ": " + ec.message());
        std::error_code kind;
        // An entry whose kind cannot be read counts as no directory.
        if (it->is_directory(kind)) subdirectories.push_back(it->path());
    }
    std::sort(subdirectories.begin(), subdirectories.end());
    // A trailing separator names the same directory: "/home/" is "/home".
    std::filesystem::path chosen = target;
    if (chosen.has_relative_path() && !chosen.has_filename()) chosen = chosen.parent_path();
    std::vector<std::filesystem::path> entries;
    std::filesystem::path step;
    // Iterating a path yields the root, then each name. `step` builds them up, so "/home/user"
    // gives "/", "/home" and "/home/user".
    for (const std::filesystem::path& part : chosen) {
        step /= part;
        if (part.empty()) continue;
        entries.push_back(step);
    }
    // For "/home/user" `open_` is 3, and `listIndex` becomes 2, the chosen directory itself.
    open_ = static_cast<int>(entries.size());
    entries.insert(entries.end(), subdirectories.begin(), subdirectories.end());
    entries_ = std::move(entries);
    listIndex = open_ - 1;
    // The entries are rebuilt even for the same path, but the change event comes only for a new
    // one.
    if (chosen == path_) return;
    path_ = chosen;
    if (onChange) onChange();
}

void DirListBox::open(int i)
{
    if (i < 0 || i >= static_cast<int>(entries_.size())) raiseIndexError("directory list", i);
    setPath(entries_[static_cast<std::size_t>(i)]);
}

void PictureBox::makeCanvas(int leastAcross)
{
    // A scale of 0 means the box's screen-unit size stands as its drawing size.
    const double scaleX = scaleWidth > 0 ? scaleWidth : width, scaleY = scaleHeight > 0 ? scaleHeight : height;
    const double displayPixels = std::max<double>(leastAcross, width * form().app().screenScale / UnitsPerPixel);
    // Both axes use the units per pixel taken from the width. A box covering 200 display pixels
    // with scaleWidth 2500 gets 12.5 units per pixel, and 6.25 with leastAcross 400. The new
    // canvas replaces the old one, drawing and revision included.
    canvas = std::make_unique<Canvas>(scaleX, scaleY, scaleX / displayPixels);
}

}  // namespace zorgant::forms
