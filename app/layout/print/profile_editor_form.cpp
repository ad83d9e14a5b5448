/*
 * Builds the dialog that asks for a profile's name and printer, and lets it be accepted only when
 * both are given. The constructor creates and connects the controls; the OK button leads to
 * accept, which tests the name first and then the printer. A failed test shows a warning, moves
 * the focus to the control concerned and leaves the dialog open. The printer list starts empty, so
 * it must be filled before the dialog can be accepted.
 */
#include "app/layout/print/profile_editor_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

TPlexo2VCLProfileEditorForm::TPlexo2VCLProfileEditorForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Edycja profilu drukowania"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  l_ProfileName = new QLabel(QStringLiteral("Nazwa profilu drukowania:"), this);
  e_ProfileName = new QLineEdit(this);
  e_ProfileName->setObjectName(QStringLiteral("e_ProfileName"));
  // The buddy receives the focus when the label's shortcut is used; the & in the next label's text
  // makes that Alt+K.
  l_ProfileName->setBuddy(e_ProfileName);
  l_Printers = new QLabel(QStringLiteral("Na dru&karce:"), this);
  c_Printers = new QComboBox(this);
  c_Printers->setObjectName(QStringLiteral("c_Printers"));
  c_Printers->setEditable(false);
  c_Printers->setMaxVisibleItems(15);
  l_Printers->setBuddy(c_Printers);
  b_OK = new QPushButton(QStringLiteral("Akceptuj"), this);
  b_OK->setObjectName(QStringLiteral("b_OK"));
  // Enter presses this button, so it passes through the same tests as a click.
  b_OK->setDefault(true);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  b_Cancel->setObjectName(QStringLiteral("b_Cancel"));
  connect(b_OK, &QPushButton::clicked, this, &TPlexo2VCLProfileEditorForm::accept);
  connect(b_Cancel, &QPushButton::clicked, this, &TPlexo2VCLProfileEditorForm::reject);
  auto* grid = new QGridLayout(this);
  grid->addWidget(l_ProfileName, 0, 0, 1, 2);
  grid->addWidget(e_ProfileName, 1, 0, 1, 2);
  grid->addWidget(l_Printers, 2, 0, 1, 2);
  grid->addWidget(c_Printers, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(b_OK);
  buttons->addWidget(b_Cancel);
  grid->addLayout(buttons, 4, 0, 1, 2);
  setSizeGripEnabled(false);
  // Holds the window at the size its layout asks for, so the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Centred on the owner: the platform places a dialog over its parent.
}

void TPlexo2VCLProfileEditorForm::accept() {
  if (e_ProfileName->text().isEmpty()) {
    DialogService().MessageBox(this, QStringLiteral("Profil musi mieć nazwę!"),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONWARNING);
    e_ProfileName->setFocus();
    return;
  }
  // The index is -1 when the list is empty or nothing is selected.
  if (c_Printers->currentIndex() < 0) {
    DialogService().MessageBox(this, QStringLiteral("Profil musi mieć wybraną drukarkę!"),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONWARNING);
    c_Printers->setFocus();
    c_Printers->showPopup();
    return;
  }
  QDialog::accept();
}

}  // namespace app
