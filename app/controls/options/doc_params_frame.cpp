#include "app/controls/options/doc_params_frame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "app/controls/options/option_keys.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"

namespace app {

namespace {

TOpenDocumentsProvider& Provider() {
  static TOpenDocumentsProvider provider;
  return provider;
}

}  // namespace

void SetOpenDocumentsProvider(TOpenDocumentsProvider provider) { Provider() = std::move(provider); }

bool ApplyDefaultDocumentFont(TDocumentFont& doc, const QString& name, int style, int color) {
  if ((doc.name == name || !doc.followsDefaultFont) &&
      (doc.style == style || !doc.followsDefaultFont) && (doc.color == color || doc.ownColor))
    return false;
  if (!doc.ownColor) doc.color = color;
  if (doc.followsDefaultFont) {
    doc.name = name;
    doc.style = style;
  }
  return true;
}

TFrame_DocParams::TFrame_DocParams(QWidget* owner, TApliParams* params)
    : TParamsFrame(owner, QStringLiteral("Dokumenty"), params) {
  auto* grid = new QGridLayout(this);
  auto check = [this](const QString& name, const QString& text) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(name);
    connect(c, &QCheckBox::clicked, this, [this] { Modify = true; });
    return c;
  };
  c_UpperCaseDef =
      check(QStringLiteral("c_UpperCaseDef"), QStringLiteral("Pokazuj dane wielkimi literami"));
  c_UpperCaseDoc = check(QStringLiteral("c_UpperCaseDoc"),
                         QStringLiteral("Zapamiętuj to ustawienie dla każdego wzoru dokumentu"));
  grid->addWidget(c_UpperCaseDef, 0, 0, 1, 4);
  grid->addWidget(c_UpperCaseDoc, 1, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("Czcionka danych:"), this), 2, 0, 1, 4);
  e_FontsDoc = new TFontComboBox(this);
  e_FontsDoc->setObjectName(QStringLiteral("e_FontsDoc"));
  connect(e_FontsDoc, &QFontComboBox::currentFontChanged, this, [this] { Modify = true; });
  auto style = [this](const QString& name, const QString& text) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    b->setCheckable(true);
    connect(b, &QToolButton::clicked, this, [this] { Modify = true; });
    return b;
  };
  b_FontsBDoc = style(QStringLiteral("b_FontsBDoc"), QStringLiteral("B"));
  b_FontsIDoc = style(QStringLiteral("b_FontsIDoc"), QStringLiteral("I"));
  grid->addWidget(e_FontsDoc, 3, 0, 1, 2);
  grid->addWidget(b_FontsBDoc, 3, 2);
  grid->addWidget(b_FontsIDoc, 3, 3);
  auto* colours = new QGroupBox(QStringLiteral("Kolor danych"), this);
  auto* colourGrid = new QGridLayout(colours);
  r_Black = new QRadioButton(QStringLiteral("Czarny"), colours);
  r_Black->setObjectName(QStringLiteral("r_Black"));
  r_Blue = new QRadioButton(QStringLiteral("Niebieski"), colours);
  r_Blue->setObjectName(QStringLiteral("r_Blue"));
  for (QRadioButton* r : {r_Black, r_Blue})
    connect(r, &QRadioButton::clicked, this, [this] { Modify = true; });
  colourGrid->addWidget(r_Black, 0, 0);
  colourGrid->addWidget(r_Blue, 0, 1);
  grid->addWidget(colours, 4, 0, 1, 4);
  c_FontsDocDoc = check(QStringLiteral("c_FontsDocDoc"),
                        QStringLiteral("Zapamiętuj czcionkę dla każdego wzoru dokumentu"));
  c_InfoOPP = check(QStringLiteral("c_InfoOPP"),
                    QStringLiteral("Informuj o możliwości przekazania 1% podatku"));
  grid->addWidget(c_FontsDocDoc, 5, 0, 1, 4);
  grid->addWidget(c_InfoOPP, 6, 0, 1, 4);
  grid->setRowStretch(7, 1);

  c_UpperCaseDef->setChecked(VariantToBool(Params().GetParam(kUpperCaseDef)));
  c_UpperCaseDoc->setChecked(VariantToBool(Params().GetParam(kUpperCaseDoc)));
  c_FontsDocDoc->setChecked(VariantToBool(Params().GetParam(kFontDoc)));
  c_InfoOPP->setChecked(VariantToBool(Params().GetParam(kInfo1Proc)));
  e_FontsDoc->SetText(Params().GetParam(kFontNameDoc).toString());
  const int fontStyle = VariantToInt(Params().GetParam(kFontStyleDoc));
  b_FontsBDoc->setChecked((fontStyle & 1) != 0);
  b_FontsIDoc->setChecked((fontStyle & 2) != 0);
  const QVariant colour = Params().GetParam(kFontColorDoc);
  if (!colour.toString().isEmpty()) {
    const int c = VariantToInt(colour, -1);
    r_Black->setChecked(c == 0);
    r_Blue->setChecked(c == kFontColorBlue);
  }
  Modify = false;
}

bool TFrame_DocParams::OnUse() {
  Params().SetParam(kInfo1Proc, c_InfoOPP->isChecked());
  Params().SetParam(kUpperCaseDef, c_UpperCaseDef->isChecked());
  Params().SetParam(kUpperCaseDoc, c_UpperCaseDoc->isChecked());
  Params().SetParam(kFontDoc, c_FontsDocDoc->isChecked());
  const QString name = e_FontsDoc->Text();
  const int style = (b_FontsBDoc->isChecked() ? 1 : 0) | (b_FontsIDoc->isChecked() ? 2 : 0);
  Params().SetParam(kFontNameDoc, name);
  Params().SetParam(kFontStyleDoc, style);
  if (r_Black->isChecked())
    Params().SetParam(kFontColorDoc, 0);
  else if (r_Blue->isChecked())
    Params().SetParam(kFontColorDoc, kFontColorBlue);
  if (!c_FontsDocDoc->isChecked() && Provider()) {
    const int color = VariantToInt(Params().GetParam(kFontColorDoc));
    for (TDocumentFontTarget* target : Provider()()) {
      TDocumentFont font = target->DocumentFont();
      if (ApplyDefaultDocumentFont(font, name, style, color)) target->SetDocumentFont(font);
    }
  }
  return Modify;
}

}  // namespace app
