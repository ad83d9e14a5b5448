#include "app/controls/dialogs/paste_data_dialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/text/text_routines.h"

namespace app {

namespace {

QStringList Lines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  QStringList lines = t.split(u'\n');
  // A last line break ends the last line; it does not start an empty one.
  if (!lines.isEmpty() && lines.last().isEmpty() && t.endsWith(u'\n')) lines.removeLast();
  if (t.isEmpty()) lines.clear();
  return lines;
}

}  // namespace

TForm_PasteData::TForm_PasteData(QWidget* AOwner) : TOrvexDialog(AOwner) {
  setWindowTitle(QStringLiteral("Wklej dane"));
  resize(505, 407);
  auto* grid = new QGridLayout(this);
  Label1 = new QLabel(QStringLiteral("Lista danych do wklejenia - zaznacz zakres danych"), this);
  grid->addWidget(Label1, 0, 0, 1, 4);
  lb_Text = new QListWidget(this);
  lb_Text->setObjectName(QStringLiteral("lb_Text"));
  lb_Text->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lb_Text->setWordWrap(true);
  lb_Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid->addWidget(lb_Text, 1, 0, 1, 4);
  c_NoNumFields = new QCheckBox(QStringLiteral("Wklej &bez numerów pól."), this);
  c_NoNumFields->setObjectName(QStringLiteral("c_NoNumFields"));
  grid->addWidget(c_NoNumFields, 2, 0, 1, 2);
  b_SelAll = new QToolButton(this);
  b_SelAll->setText(QStringLiteral("&Wszystko"));
  grid->addWidget(b_SelAll, 2, 3, Qt::AlignRight);
  l_Field = new QLabel(QStringLiteral("Od pozycji:"), this);
  lb_Field = new QComboBox(this);
  lb_Field->setObjectName(QStringLiteral("lb_Field"));
  l_Field->setBuddy(lb_Field);
  grid->addWidget(l_Field, 3, 0);
  grid->addWidget(lb_Field, 3, 1);
  cEDeklaracje = new QCheckBox(QStringLiteral("Pobierz dane E-Deklaracji"), this);
  cEDeklaracje->setObjectName(QStringLiteral("cEDeklaracje"));
  grid->addWidget(cEDeklaracje, 4, 0, 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = new QPushButton(QStringLiteral("Wklej"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Anuluj"), this);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  grid->addLayout(buttons, 5, 0, 1, 4);
  l_Field->setEnabled(false);
  lb_Field->setEnabled(false);
  cEDeklaracje->setEnabled(false);

  connect(c_NoNumFields, &QCheckBox::clicked, this, &TForm_PasteData::UpdateFieldChoice);
  connect(b_SelAll, &QToolButton::clicked, lb_Text, &QListWidget::selectAll);
  connect(OKBtn, &QPushButton::clicked, this, &TForm_PasteData::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

QString TForm_PasteData::Text() const {
  QString text;
  for (int i = 0; i < lb_Text->count(); ++i)
    if (lb_Text->item(i)->isSelected()) text += lb_Text->item(i)->text() + QStringLiteral("\r\n");
  return text;
}

void TForm_PasteData::SetText(const QString& value) {
  lb_Text->clear();
  const QStringList lines = Lines(value);
  lb_Text->addItems(lines);
  bool status = false;
  for (const QString& line : lines)
    if (line.contains(u'=') &&
        GetNamePart(line).compare(QLatin1String("EDEKLARACJE_STATUS"), Qt::CaseInsensitive) == 0)
      status = true;
  cEDeklaracje->setEnabled(status);
  if (!status) cEDeklaracje->setChecked(false);
}

void TForm_PasteData::SetFieldList(const QString& value) {
  lb_Field->clear();
  lb_Field->addItems(Lines(value));
  lb_Field->setCurrentIndex(-1);
}

QString TForm_PasteData::SelField() const { return lb_Field->currentText(); }

void TForm_PasteData::SetSelField(const QString& value) {
  lb_Field->setCurrentIndex(lb_Field->findText(value, Qt::MatchFixedString));
}

void TForm_PasteData::SetNoNum(bool value) {
  c_NoNumFields->setChecked(value);
  UpdateFieldChoice();
}

void TForm_PasteData::UpdateFieldChoice() {
  lb_Field->setEnabled(c_NoNumFields->isChecked());
  l_Field->setEnabled(c_NoNumFields->isChecked());
}

void TForm_PasteData::OKBtnClick() {
  if (lb_Text->selectedItems().isEmpty()) {
    AppMessageBox(QStringLiteral("Nie zaznaczono tekstu do wklejenia"),
                  QStringLiteral("Wklej dane ..."), MB_OK | MB_ICONERROR);
    return;
  }
  accept();
}

}  // namespace app
