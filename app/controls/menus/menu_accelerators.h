#pragma once
// Letters under the menu items, as a Windows program of this kind has them:
// each shown item of a menu gets one letter of its caption that no other
// item of that menu has, so that Alt and the letters reach every command.
// Items whose caption carries its own letter ("&Zapisz") keep it.
#include <QString>

class QMenu;
class QWidget;

namespace app {

// Marks a letter in every shown item of the widget's actions (a menu or a
// menu bar) that has none yet; items that find no free letter stay as
// they are.
void AssignMenuAccelerators(QWidget* menu);

// The same each time the menu, or any menu under it, is about to show (its
// items may change with the state of the program), after the menu's own
// handlers have filled it. Safe to call twice for one menu.
void AssignMenuAcceleratorsOnShow(QMenu* menu);

// The caption without its letter mark ("&Zapisz" -> "Zapisz", "&&" -> "&").
QString WithoutAccelerator(const QString& caption);

}  // namespace app
