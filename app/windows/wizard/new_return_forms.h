#pragma once
// The main window's half of the new-return wizard: the forms of the
// returned document list made in a document window and attached to their
// main forms.
#include <QStringList>

class QWidget;

namespace app {

class TDocumentList;
class TFrame_FormulWindow;
class TZestawVaxoCalc;

// Creates every form of the list (in a changed set, a form of the same
// alias that is there already is taken instead) and attaches it to the
// forms of its main entries. Raises when a form project cannot be found;
// the forms made until then stay.
void CreateDocumentListForms(TFrame_FormulWindow& frame, TDocumentList& list, bool new_set,
                             bool joint, bool separately, bool calculate);

// "Nowy" through the wizard: true when the user created a set, which then
// replaces the window's forms. The library set, when given, is made anew
// for the chosen settlement kind.
bool NewReturnByWizard(TFrame_FormulWindow& frame, QWidget* main_window,
                       TZestawVaxoCalc* library_set);

}  // namespace app
