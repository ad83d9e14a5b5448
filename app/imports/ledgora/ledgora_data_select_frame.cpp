/*
 * Links the taxpayer and the spouse of a new return to records of the accounting program, one grid
 * row each with a choose button, a clear button and a caption. Person 0 is the first row, person 1
 * the second. The choices live outside the frame, in LDQDataSelectResult; choosing and clearing
 * both change that result and then let ApplyResult copy it to the screen and to the link lines.
 */
#include "app/imports/ledgora/ledgora_data_select_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/imports/ledgora/ledgora_taxpayer_picker.h"
#include "app/modules/imports/ledgora/ledgora_data_select.h"
#include "app/windows/wizard/new_return_wizard.h"

namespace app {
namespace {

// The wizard's home page holds this frame.
[[maybe_unused]] const bool kLDQDataSelectRegistered = [] {
  // Runs during static initialization; the bool exists only to force the call.
  SetLDQDataSelectFactory([](QWidget* parent, int year) {
    auto* frame = new TFrame_LDQDataSelect(parent);
    frame->SetRok(year);
    return frame;
  });
  return true;
}();

}  // namespace

TFrame_LDQDataSelect::TFrame_LDQDataSelect(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Frame_LDQDataSelect"));
  setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(this);
  l_Header = new QLabel(QStringLiteral(" Dane z programu Ledgora"), this);
  l_Header->setObjectName(QStringLiteral("l_Header"));
  grid->addWidget(l_Header, 0, 0, 1, 3);
  // Takes the widget pointers by reference to fill the members, so both rows must be built before
  // the connects and ApplyResult use them. Suffix "1" names b_dane1, b_clear1 and l_dane1.
  const auto row = [&](int r, QPushButton*& choose, QToolButton*& clear, QLabel*& label,
                       const QString& caption, const QString& hint, const char* suffix) {
    choose = new QPushButton(caption, this);
    choose->setObjectName(QStringLiteral("b_dane") + QString::fromLatin1(suffix));
    clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("b_clear") + QString::fromLatin1(suffix));
    clear->setText(QStringLiteral("X"));
    clear->setToolTip(hint);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("l_dane") + QString::fromLatin1(suffix));
    grid->addWidget(choose, r, 0);
    grid->addWidget(clear, r, 1);
    grid->addWidget(label, r, 2);
  };
  row(1, b_dane1, b_clear1, l_dane1, QStringLiteral("podatnik >"),
      QStringLiteral(u"Usuwa powiązanie z danymi podatnika (męża)"), "1");
  row(2, b_dane2, b_clear2, l_dane2, QStringLiteral(u"małżonek >"),
      QStringLiteral(u"Usuwa powiązanie z danymi małżonka (żony)"), "2");
  grid->setColumnStretch(2, 1);
  connect(b_dane1, &QPushButton::clicked, this, [this] { b_dane1Click(); });
  connect(b_dane2, &QPushButton::clicked, this, [this] { b_dane2Click(); });
  connect(b_clear1, &QToolButton::clicked, this, [this] { b_clear1Click(); });
  connect(b_clear2, &QToolButton::clicked, this, [this] { b_clear2Click(); });
  // A choice made earlier in the run shows again.
  ApplyResult(0);
  ApplyResult(1);
}

void TFrame_LDQDataSelect::Choose(int Person) {
  // The picker writes straight into the run's result. The two false flags let it offer employees
  // and ask for a data variant.
  if (ChooseLDQTaxpayer(LDQDataSelectResult(Person), false, false)) ApplyResult(Person);
}

void TFrame_LDQDataSelect::b_dane1Click() { Choose(0); }
void TFrame_LDQDataSelect::b_dane2Click() { Choose(1); }

void TFrame_LDQDataSelect::ClearPerson(int Person) {
  // Cleared first, because ApplyResult rereads the shared result.
  LDQDataSelectResult(Person).Clear();
  ApplyResult(Person);
}

void TFrame_LDQDataSelect::b_clear1Click() { ClearPerson(0); }
void TFrame_LDQDataSelect::b_clear2Click() { ClearPerson(1); }

void TFrame_LDQDataSelect::ApplyResult(int Person) {
  const TResultWyborPodatLubPrac& result = LDQDataSelectResult(Person);
  (Person == 1 ? l_dane2 : l_dane1)->setText(result.Caption);
  // The path marks a linked person: a choice sets it to folder, id and slash, so it is not empty
  // even without a data folder.
  LDQApplyDataSelect(LDQDataSelectLinks(), result, LDQDataSelectPrefix(Person));
  (Person == 1 ? b_clear2 : b_clear1)->setVisible(!result.PodatPath.isEmpty());
}

}  // namespace app
