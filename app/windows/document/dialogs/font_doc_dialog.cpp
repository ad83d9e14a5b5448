/*
 * Edits the font, colour, letter case and strike-out settings of one document. SetFormulData
 * copies the document's values into the controls, and accepting copies them back through the same
 * pointer, so until then the document is unchanged and has to stay alive. The choice about
 * striking out on screen is the exception: it belongs to the whole program and is written to a
 * shared value and to the settings. The default font box decides whether the font controls can be
 * edited.
 */
#include "app/windows/document/dialogs/font_doc_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/document/data/formul_data.h"
#include "app/document/elements/form_labels.h"
#include "app/framework/controls/font_combo_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"

namespace app {

namespace {

// Bits of the font style number: 3 is bold and italic together, 0 is plain.
constexpr int kBold = 1;
constexpr int kItalic = 2;

}  // namespace

TForm_FontDoc::TForm_FontDoc(QWidget* AOwner) : TOrvexDialog(AOwner) {
  setWindowTitle(QStringLiteral("Właściwości dokumentu"));
  e_FontsDoc = new TFontComboBox(this);
  e_FontsDoc->setObjectName(QStringLiteral("e_FontsDoc"));
  e_FontsDoc->setToolTip(QStringLiteral("Spis dostępnych czcionek"));
  b_FontsIDoc = new QToolButton(this);
  b_FontsIDoc->setText(QStringLiteral("I"));
  b_FontsIDoc->setToolTip(QStringLiteral("Czcionka pochyła"));
  b_FontsIDoc->setCheckable(true);
  b_FontsBDoc = new QToolButton(this);
  b_FontsBDoc->setText(QStringLiteral("B"));
  b_FontsBDoc->setToolTip(QStringLiteral("Czcionka pogrubiona"));
  b_FontsBDoc->setCheckable(true);
  c_FontDefault = new QCheckBox(QStringLiteral("domyślna"), this);
  rg_color = new QGroupBox(QStringLiteral("Kolor czcionki"), this);
  FColors = new QButtonGroup(this);
  auto* colors = new QHBoxLayout(rg_color);
  const QString colorNames[] = {QStringLiteral("domyślny"), QStringLiteral("czarny"),
                                QStringLiteral("niebieski")};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(colorNames[i], rg_color);
    // The ids 0, 1 and 2 are compared with the ci_ values, so the names above must stay in the
    // order of those constants.
    FColors->addButton(b, i);
    colors->addWidget(b);
  }
  c_UpperCase = new QCheckBox(QStringLiteral("Wielkie litery"), this);
  g_StrikeOut = new QGroupBox(QStringLiteral("Przekreślanie pustych pól"), this);
  c_StrikeOutDoc = new QCheckBox(QStringLiteral("Przekreślone"), g_StrikeOut);
  c_Line = new QRadioButton(QStringLiteral("&1."), g_StrikeOut);
  c_Cross = new QRadioButton(QStringLiteral("&2."), g_StrikeOut);
  // Both radio buttons share the parent g_StrikeOut, so Qt keeps them exclusive; this is the
  // choice if the document's type matches neither.
  c_Cross->setChecked(true);
  c_StrikeOutNoScreen = new QCheckBox(QStringLiteral("Nie przekreślaj na ekranie"), g_StrikeOut);
  auto* strike = new QVBoxLayout(g_StrikeOut);
  strike->addWidget(c_StrikeOutDoc);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(c_Line);
  kinds->addWidget(c_Cross);
  strike->addLayout(kinds);
  strike->addWidget(c_StrikeOutNoScreen);
  BitBtn1 = new QPushButton(QStringLiteral("Akceptuj"), this);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("Anuluj"), this);

  auto* layout = new QVBoxLayout(this);
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(e_FontsDoc, 1);
  fontRow->addWidget(b_FontsIDoc);
  fontRow->addWidget(b_FontsBDoc);
  fontRow->addWidget(c_FontDefault);
  layout->addLayout(fontRow);
  layout->addWidget(rg_color);
  layout->addWidget(c_UpperCase);
  layout->addWidget(g_StrikeOut);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  layout->addLayout(buttons);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  // The clicked signal is not sent by setChecked, so loading a document with the default box
  // ticked does not replace its font with the program's.
  connect(c_FontDefault, &QCheckBox::clicked, this, [this] { c_FontDefaultClick(); });
  SetColorItem(ci_Default);
}

// Gives -1 when no button is checked, which BitBtn1Click handles like the default colour.
int TForm_FontDoc::ColorItem() const { return FColors->checkedId(); }

void TForm_FontDoc::SetColorItem(int item) {
  // An id without a button leaves the selection as it was.
  if (QAbstractButton* b = FColors->button(item)) b->setChecked(true);
}

void TForm_FontDoc::EnableFontControls() {
  // Only the name, bold and italic follow the default box; colour and letter case can be changed
  // either way.
  const bool own = !c_FontDefault->isChecked();
  e_FontsDoc->setEnabled(own);
  b_FontsBDoc->setEnabled(own);
  b_FontsIDoc->setEnabled(own);
}

void TForm_FontDoc::SetFormulData(TFormulData* Value) {
  FFormulData = Value;
  // Without a document the controls keep their values, and accepting later stores nothing.
  if (Value == nullptr) return;
  c_FontDefault->setChecked(Value->FontDocDefault());
  e_FontsDoc->SetText(Value->FontNameDoc());
  // Each button tests its own bit: a style of 2 presses italic and leaves bold released.
  b_FontsIDoc->setChecked((Value->FontStyleDoc() & kItalic) != 0);
  b_FontsBDoc->setChecked((Value->FontStyleDoc() & kBold) != 0);
  c_UpperCase->setChecked(Value->UpperCaseDoc());
  // The box knows two states: any mode other than sof_ByNullAndChar shows as unticked and is
  // written back as sof_ByChar.
  c_StrikeOutDoc->setChecked(Value->StrikeOutDoc() == sof_ByNullAndChar);
  // Read from the program-wide value, so it is the same for whichever document is shown.
  c_StrikeOutNoScreen->setChecked(StrikeoutNoScreen());
  if (Value->StrikeOutTypeDoc() == sot_Cross)
    c_Cross->setChecked(true);
  else if (Value->StrikeOutTypeDoc() == sot_HorzLine)
    c_Line->setChecked(true);
  EnableFontControls();
  // The flag is tested before the colour, because a document using the default may still hold
  // black or blue as its colour value.
  if (!Value->FontColorDocSelect())
    SetColorItem(ci_Default);
  else if (Value->FontColorDoc() == kBlack)
    SetColorItem(ci_Black);
  else if (Value->FontColorDoc() == kBlue)
    SetColorItem(ci_Blue);
}

void TForm_FontDoc::c_FontDefaultClick() {
  // Ticking shows the program's default font at once. Unticking keeps what is shown as a starting
  // point and only enables the controls.
  if (c_FontDefault->isChecked()) {
    if (TApliParams* params = GetApliParams()) {
      e_FontsDoc->SetText(params->GetParam(QStringLiteral("FontNameDoc")).toString());
      const int style = VariantToInt(params->GetParam(QStringLiteral("FontStyleDoc")));
      b_FontsIDoc->setChecked((style & kItalic) != 0);
      b_FontsBDoc->setChecked((style & kBold) != 0);
    }
  }
  EnableFontControls();
}

void TForm_FontDoc::BitBtn1Click() {
  if (FFormulData != nullptr) {
    TFormulData& d = *FFormulData;
    // The name is stored even with the default box ticked, so the document holds the font that was
    // shown.
    d.SetFontNameDoc(e_FontsDoc->Text());
    d.SetFontDocDefault(c_FontDefault->isChecked());
    switch (ColorItem()) {
      case ci_Black:
        d.SetFontColorDoc(kBlack);
        d.SetFontColorDocSelect(true);
        break;
      case ci_Blue:
        d.SetFontColorDoc(kBlue);
        d.SetFontColorDocSelect(true);
        break;
      default:
        // The default choice still writes a colour, taken from the settings, and the flag marks it
        // as not chosen by the user. Without settings the document's colour value stays and only
        // the flag changes.
        if (TApliParams* params = GetApliParams())
          d.SetFontColorDoc(
              static_cast<TColor>(VariantToInt(params->GetParam(QStringLiteral("FontColorDoc")))));
        d.SetFontColorDocSelect(false);
        break;
    }
    // Rebuilt from the two buttons alone, so the result is 0 to 3: italic and bold give 2 | 1 = 3,
    // and other bits of the old style are not carried over.
    d.SetFontStyleDoc((b_FontsIDoc->isChecked() ? kItalic : 0) |
                      (b_FontsBDoc->isChecked() ? kBold : 0));
    d.SetUpperCaseDoc(c_UpperCase->isChecked());
    d.SetStrikeOutDoc(c_StrikeOutDoc->isChecked() ? sof_ByNullAndChar : sof_ByChar);
    // The function returns a reference, so the assignment changes the value the running program
    // uses; SetParam then records the same choice in the settings.
    StrikeoutNoScreen() = c_StrikeOutNoScreen->isChecked();
    if (TApliParams* params = GetApliParams())
      params->SetParam(QStringLiteral("StrikeoutNoScreen"), c_StrikeOutNoScreen->isChecked());
    if (c_Cross->isChecked())
      d.SetStrikeOutTypeDoc(sot_Cross);
    else if (c_Line->isChecked())
      d.SetStrikeOutTypeDoc(sot_HorzLine);
  }
  // Closes with acceptance also when there was no document to write to.
  accept();
}

}  // namespace app
