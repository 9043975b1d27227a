/*
 * Turns a control model into a `ControlLook` snapshot for the Qt view. The fields every control
 * has are copied first, then each kind adds its text, colours, values, list items and style bits.
 * Fields a kind does not set keep the snapshot's defaults.
 */
#include "control_look.h"

namespace zorgant::qtview {

namespace {

using forms::ControlKind;

// Packs switches into one number, one bit each, in the order given.
int switches(std::initializer_list<bool> bits)
{
    // The first switch is bit 1, the next bit 2 and so on, so switches({true, false, true}) is 5.
    int packed = 0, bit = 1;
    for (const bool on : bits) {
        if (on) packed |= bit;
        bit <<= 1;
    }
    return packed;
}

// The colours and the font, which most kinds of control have.
template <typename Model>
void colours(const Model& m, ControlLook& look)
{
    look.foreColor = m.foreColor;
    look.backColor = m.backColor;
    look.font = m.font;
}

void lookOfKind(const forms::Control& c, ControlLook& look)
{
    switch (c.kind()) {
    case ControlKind::Label: {
        const auto& m = static_cast<const forms::Label&>(c);
        look.text = m.caption;
        colours(m, look);
        look.value = static_cast<int>(m.alignment);
        // Label style: 1 transparent, 2 word wrap. `value` carries the alignment as its enum
        // number.
        look.style = switches({m.transparent, m.wordWrap});
        break;
    }
    case ControlKind::Button: {
        const auto& m = static_cast<const forms::CommandButton&>(c);
        look.text = m.caption;
        colours(m, look);
        break;
    }
    case ControlKind::CheckBox: {
        const auto& m = static_cast<const forms::CheckBox&>(c);
        look.text = m.caption;
        colours(m, look);
        look.value = m.value();
        break;
    }
    case ControlKind::ScrollBar: {
        const auto& m = static_cast<const forms::ScrollBar&>(c);
        look.value = m.value();
        look.minimum = m.min;
        look.maximum = m.max;
        look.smallChange = m.smallChange;
        look.largeChange = m.largeChange;
        break;
    }
    case ControlKind::TextBox: {
        const auto& m = static_cast<const forms::TextBox&>(c);
        look.text = m.text();
        colours(m, look);
        look.value = static_cast<int>(m.passwordChar);
        // The focus request travels in bit 1 and multi-line in bit 2. The view clears
        // `focusRequested` itself.
        look.style = switches({m.focusRequested, m.multiLine});
        break;
    }
    case ControlKind::PictureBox: {
        const auto& m = static_cast<const forms::PictureBox&>(c);
        colours(m, look);
        look.picture = m.picture;
        // Bits: 1 border, 2 has a canvas, 4 fit picture. The canvas revision, 0 without a canvas,
        // lets the view repaint only when the drawing changed.
        look.style = switches({m.border, m.canvas != nullptr, m.fitPicture});
        look.canvasRevision = m.canvas ? m.canvas->revision() : 0;
        break;
    }
    case ControlKind::Image: {
        const auto& m = static_cast<const forms::Image&>(c);
        look.picture = m.picture;
        look.style = switches({m.stretch});
        break;
    }
    case ControlKind::FileList: {
        const auto& m = static_cast<const forms::FileListBox&>(c);
        // The items show each name with its note, while `fileName` still gives the bare name.
        for (std::size_t i = 0; i < m.files().size(); ++i) look.items.push_back(m.entry(i));
        look.value = m.listIndex;
        colours(m, look);
        break;
    }
    case ControlKind::DriveList: {
        const auto& m = static_cast<const forms::DriveListBox&>(c);
        for (const auto& drive : m.drives) look.items.push_back(drive.string());
        look.text = m.drive().string();
        colours(m, look);
        break;
    }
    case ControlKind::DirList: {
        const auto& m = static_cast<const forms::DirListBox&>(c);
        for (const auto& entry : m.entries()) look.items.push_back(entry.string());
        look.text = m.path().string();
        look.value = m.listIndex;
        // `maximum` carries the count of open entries here, not a scroll range.
        look.maximum = m.openEntries();
        colours(m, look);
        break;
    }
    // Timers and custom controls carry only the common fields.
    case ControlKind::Timer:
    case ControlKind::Custom:
        break;
    }
}

}  // namespace

ControlLook lookOf(const forms::Control& c)
{
    ControlLook look;
    look.left = c.left;
    look.top = c.top;
    look.width = c.width;
    look.height = c.height;
    look.visible = c.visible;
    // `visible` is the control's own flag, and `shown` also needs every container up the chain to
    // be visible.
    look.shown = c.isShown();
    look.enabled = c.enabled;
    lookOfKind(c, look);
    return look;
}

}  // namespace zorgant::qtview
