#include "app/controls/options/dict_params_frame.h"

#include <QGridLayout>
#include <iterator>

#include "app/controls/autocomplete/dict_store.h"
#include "app/controls/options/option_keys.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

const TDictChoice kDictChoices[25] = {
    {"Nazwiska", "nazwisko"},
    {"Imiona", "imie1"},
    {"Daty urodzenia", "data_ur"},
    {"Urzędy Skarbowe", "urzadSkarb"},
    {"Województwa", "woj"},
    {"Powiaty", "powiat"},
    {"Gminy", "gmina"},
    {"Ulice", "ulica"},
    {"Miejscowości", "miejsc"},
    {"Kody pocztowe", "kod_p"},
    {"Urzędy pocztowe", "poczta"},
    {"NIPy", "nip"},
    {"Identyfikator NIP lub PESEL", "nip_pesel"},
    {"Daty", "data"},
    {"Nazwiska z imionami", "nazwisko_imie1"},
    {"PESEL", "pesel"},
    {"Rodzaje dowodów tożsamości", "rodz_dok_osob_slownie"},
    {"Serie i numery dowodów", "dowOsob"},
    {"Obywatelstwa", "obywatelstwo"},
    {"Banki", "bank"},
    {"Numery kont bankowych", "konto_bank"},
    {"Nazwy kont bankowych", "posiadacz_konta_bank"},
    {"Adresy", "adres"},
    {"Imiona z nazwiskami", "imie_i_naz"},
    {"Kraj", "kraj"},
};

namespace {

const QString kKeyLockSection = QStringLiteral("KeyLock");

QCheckBox* Check(QWidget* parent, const QString& name, const QString& text) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  return c;
}

}  // namespace

TFrame_DictParams::TFrame_DictParams(QWidget* owner, TApliParams* params)
    : TParamsFrame(owner, QStringLiteral("Słownik"), params) {
  auto* grid = new QGridLayout(this);
  cbSymbole = new QComboBox(this);
  cbSymbole->setObjectName(QStringLiteral("cbSymbole"));
  grid->addWidget(new QLabel(QStringLiteral("Słownik:"), this), 0, 0);
  grid->addWidget(cbSymbole, 0, 1, 1, 2);
  lbSlowa = new QListWidget(this);
  lbSlowa->setObjectName(QStringLiteral("lbSlowa"));
  grid->addWidget(lbSlowa, 1, 0, 4, 2);
  b_Add = new QPushButton(QStringLiteral("Dodaj"), this);
  b_Edit = new QPushButton(QStringLiteral("Edytuj"), this);
  b_Delete = new QPushButton(QStringLiteral("Usuń"), this);
  grid->addWidget(b_Add, 1, 2);
  grid->addWidget(b_Edit, 2, 2);
  grid->addWidget(b_Delete, 3, 2);
  c_KeyLock = Check(this, QStringLiteral("c_KeyLock"), QStringLiteral("Wyłącz ten słownik"));
  grid->addWidget(c_KeyLock, 5, 0, 1, 3);
  c_AutoDict = Check(this, QStringLiteral("c_AutoDict"),
                     QStringLiteral("Zapamiętuj i podpowiadaj wpisywane teksty"));
  c_AutoFill =
      Check(this, QStringLiteral("c_AutoFill"), QStringLiteral("Uzupełniaj wpisywany tekst"));
  c_AutoSave = Check(this, QStringLiteral("c_AutoSave"),
                     QStringLiteral("Dodawaj wpisane teksty do słownika"));
  grid->addWidget(c_AutoDict, 6, 0, 1, 3);
  grid->addWidget(c_AutoFill, 7, 0, 1, 3);
  grid->addWidget(c_AutoSave, 8, 0, 1, 3);
  l_CharCount1 = new QLabel(QStringLiteral("dłuższe niż"), this);
  e_CharCount = new TSpinFloatEdit(this);
  e_CharCount->setObjectName(QStringLiteral("e_CharCount"));
  e_CharCount->SetDecimal(0);
  e_CharCount->SetMin(0);
  e_CharCount->SetMax(99);
  l_CharCount2 = new QLabel(QStringLiteral("znaki"), this);
  grid->addWidget(l_CharCount1, 9, 0);
  grid->addWidget(e_CharCount, 9, 1);
  grid->addWidget(l_CharCount2, 9, 2);

  LoadAutoCompleteDict();
  for (const TDictChoice& c : kDictChoices) cbSymbole->addItem(QString::fromUtf8(c.caption));
  cbSymbole->setCurrentIndex(0);
  ChooseDict(0);
  c_AutoDict->setChecked(VariantToBool(Params().GetParam(kAutoDict)));
  c_AutoFill->setChecked(VariantToBool(Params().GetParam(kAutoFill)));
  c_AutoSave->setChecked(VariantToBool(Params().GetParam(kAutoSave)));
  e_CharCount->SetValue(VariantToInt(Params().GetParam(kAutoSaveCount)));

  connect(cbSymbole, &QComboBox::currentIndexChanged, this, &TFrame_DictParams::ChooseDict);
  connect(c_KeyLock, &QCheckBox::clicked, this, &TFrame_DictParams::KeyLockClick);
  for (QCheckBox* c : {c_AutoDict, c_AutoFill, c_AutoSave})
    connect(c, &QCheckBox::clicked, this, &TFrame_DictParams::UpdateEnabled);
  connect(b_Add, &QPushButton::clicked, this, &TFrame_DictParams::AddClick);
  connect(b_Edit, &QPushButton::clicked, this, &TFrame_DictParams::EditClick);
  connect(b_Delete, &QPushButton::clicked, this, &TFrame_DictParams::DeleteClick);
  Modify = false;
  UpdateEnabled();
}

QString TFrame_DictParams::DictName() const {
  const int i = cbSymbole->currentIndex();
  return i >= 0 && i < int(std::size(kDictChoices))
             ? QString::fromLatin1(kDictChoices[i].dictionary)
             : QString();
}

void TFrame_DictParams::ChooseDict(int) {
  lbSlowa->clear();
  const QString name = DictName();
  if (name.isEmpty()) {
    c_KeyLock->setEnabled(false);
    return;
  }
  lbSlowa->addItems(DictIni().ReadSection(name));
  c_KeyLock->setEnabled(true);
  c_KeyLock->setChecked(DictIni().ReadString(kKeyLockSection, name, QString()) ==
                        QLatin1String("1"));
}

void TFrame_DictParams::UpdateEnabled() {
  Modify = true;
  c_AutoFill->setEnabled(c_AutoDict->isChecked());
  c_AutoSave->setEnabled(c_AutoDict->isChecked());
  const bool count = c_AutoSave->isChecked() && c_AutoDict->isChecked();
  e_CharCount->setEnabled(count);
  l_CharCount1->setEnabled(count);
  l_CharCount2->setEnabled(count);
}

void TFrame_DictParams::KeyLockClick() {
  const QString name = DictName();
  if (name.isEmpty()) return;
  // The field editor asks the dictionary's lock each time it opens a list,
  // so the change acts at once.
  if (c_KeyLock->isChecked())
    DictIni().WriteString(kKeyLockSection, name, QStringLiteral("1"));
  else
    DictIni().DeleteKey(kKeyLockSection, name);
  Modify = true;
}

void TFrame_DictParams::AddClick() {
  const QString name = DictName();
  if (name.isEmpty()) return;
  QString text;
  if (!InputQuery(this, QStringLiteral("Dodawanie tekstu dla \"") + cbSymbole->currentText() + u'"',
                  QStringLiteral("Wpisz nowy tekst:"), text) ||
      text.isEmpty())
    return;
  DictIni().WriteString(name, text, QString());
  lbSlowa->addItem(text);
  Modify = true;
}

void TFrame_DictParams::EditClick() {
  const QString name = DictName();
  if (name.isEmpty() || lbSlowa->count() == 0) return;
  if (lbSlowa->currentRow() < 0) lbSlowa->setCurrentRow(0);
  QListWidgetItem* item = lbSlowa->currentItem();
  QString text = item->text();
  DictIni().DeleteKey(name, text);
  // The word stays out of the dictionary only when the user empties it.
  InputQuery(this, QStringLiteral("Edycja \"") + cbSymbole->currentText() + u'"',
             QStringLiteral("Popraw tekst:"), text);
  item->setText(text);
  if (!text.isEmpty()) DictIni().WriteString(name, text, QString());
  Modify = true;
}

void TFrame_DictParams::DeleteClick() {
  const QString name = DictName();
  const int row = lbSlowa->currentRow();
  if (name.isEmpty() || row < 0) return;
  DictIni().DeleteKey(name, lbSlowa->item(row)->text());
  delete lbSlowa->takeItem(row);
  if (lbSlowa->count() > 0) lbSlowa->setCurrentRow(qMin(row, lbSlowa->count() - 1));
  Modify = true;
}

bool TFrame_DictParams::OnUse() {
  Params().SetSectionType(QStringLiteral("Dict"), st_CurrentUser);
  Params().SetValues(QStringLiteral("Dict"), QStringLiteral("1"), DictToCommaText());
  Params().SetParam(kAutoDict, c_AutoDict->isChecked());
  Params().SetParam(kAutoFill, c_AutoFill->isChecked());
  Params().SetParam(kAutoSave, c_AutoSave->isChecked());
  SetAutoDictEnabled(c_AutoDict->isChecked());
  SetAutoFillEnabled(c_AutoFill->isChecked());
  Params().SetParam(kAutoSaveCount, qRound(e_CharCount->Value()));
  return Modify;
}

}  // namespace app
