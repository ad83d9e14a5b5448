#pragma once
// Small routines of the form views over widgets: the mouse-key flags of a
// click, a click passed on to the widget underneath, and the width a tool
// bar's controls take.
#include <QList>
#include <QWidget>

namespace app {

// The flags of a button-down message.
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_RBUTTON = 0x0002;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;
inline constexpr unsigned MK_MBUTTON = 0x0010;

// Alt and double clicks have no flag.
unsigned ShiftStateToMouseKeys(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);

// A press at (X, Y) of Source delivered to Target at the same screen point,
// so that a click on a label or element acts on the page panel or editor
// underneath. Nothing without a source or target.
void ForwardMouseDown(QWidget* Source, QWidget* Target, Qt::MouseButton Button,
                      Qt::KeyboardModifiers Modifiers, int X, int Y);

// The widths of the bar's shown child widgets outside Except; 0 without a
// bar.
int ControlsWidth(const QWidget* Bar, const QList<const QWidget*>& Except);

}  // namespace app
