#include "app/controls/options/universal_params_frame.h"

#include <QFontDialog>
#include <QGridLayout>

#include "app/controls/options/option_keys.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/windows/form_font_manager.h"
#include "app/framework/windows/show_hint.h"

namespace app {

namespace {

QToolButton* StyleButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setCheckable(true);
  return b;
}

// The font dialog offers the sizes 4 to 12.
constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 12;

}  // namespace

TFrame_UniversalParams::TFrame_UniversalParams(QWidget* owner, TApliParams* params)
    : TParamsFrame(owner, QStringLiteral("Ogólne"), params) {
  auto* grid = new QGridLayout(this);
  c_ShowHint = new QCheckBox(QStringLiteral("Pokazuj podpowiedzi"), this);
  c_ShowHint->setObjectName(QStringLiteral("c_ShowHint"));
  grid->addWidget(c_ShowHint, 0, 0, 1, 5);
  auto row = [&](int r, const QString& caption, const QString& suffix, QLineEdit*& name,
                 QToolButton*& button, QLabel*& size, QToolButton*& bold, QToolButton*& italic) {
    grid->addWidget(new QLabel(caption, this), r, 0, 1, 5);
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("c_Fonts") + suffix);
    name->setReadOnly(true);
    button = new QToolButton(this);
    button->setText(QStringLiteral("..."));
    size = new QLabel(this);
    size->setObjectName(QStringLiteral("l_FontsSize") + suffix);
    bold = StyleButton(this, QStringLiteral("b_FontsB") + suffix, QStringLiteral("B"));
    italic = StyleButton(this, QStringLiteral("b_FontsI") + suffix, QStringLiteral("I"));
    grid->addWidget(name, r + 1, 0);
    grid->addWidget(button, r + 1, 1);
    grid->addWidget(size, r + 1, 2);
    grid->addWidget(bold, r + 1, 3);
    grid->addWidget(italic, r + 1, 4);
  };
  row(1, QStringLiteral("Czcionka okien dokumentów i wydruku:"), QString(), c_Fonts, c_FontsButton,
      l_FontsSize, b_FontsB, b_FontsI);
  row(3, QStringLiteral("Czcionka pozostałych okien:"), QStringLiteral("2"), c_Fonts2,
      c_Fonts2Button, l_FontsSize2, b_FontsB2, b_FontsI2);
  grid->setRowStretch(5, 1);

  c_ShowHint->setChecked(VariantToBool(Params().GetParam(kShowHint)));
  for (int set : {1, 2}) {
    const QString n = set == 1 ? QString() : QStringLiteral("2");
    const FontControls c = Set(set);
    c.name->setText(Params().GetParam(QStringLiteral("FontName") + n).toString());
    c.size->setText(
        QString::number(VariantToInt(Params().GetParam(QStringLiteral("FontSize") + n))));
    const int style = VariantToInt(Params().GetParam(QStringLiteral("FontStyle") + n));
    c.bold->setChecked((style & 1) != 0);
    c.italic->setChecked((style & 2) != 0);
    connect(c.bold, &QToolButton::clicked, this, &TFrame_UniversalParams::ApplyAtOnce);
    connect(c.italic, &QToolButton::clicked, this, &TFrame_UniversalParams::ApplyAtOnce);
  }
  connect(c_FontsButton, &QToolButton::clicked, this, &TFrame_UniversalParams::ChooseFont1);
  connect(c_Fonts2Button, &QToolButton::clicked, this, &TFrame_UniversalParams::ChooseFont2);
  connect(c_ShowHint, &QCheckBox::clicked, this, [this] { Modify = true; });
  Modify = false;
}

TFrame_UniversalParams::FontControls TFrame_UniversalParams::Set(int set) const {
  if (set == 1) return {c_Fonts, l_FontsSize, b_FontsB, b_FontsI};
  return {c_Fonts2, l_FontsSize2, b_FontsB2, b_FontsI2};
}

QFont TFrame_UniversalParams::PageFont(int set) const {
  const FontControls c = Set(set);
  QFont font(c.name->text());
  font.setPointSize(qMax(1, c.size->text().toInt()));
  font.setBold(c.bold->isChecked());
  font.setItalic(c.italic->isChecked());
  return font;
}

void TFrame_UniversalParams::SetPageFont(int set, const QFont& font) {
  const FontControls c = Set(set);
  c.name->setText(font.family());
  c.size->setText(QString::number(qBound(kMinFontSize, font.pointSize(), kMaxFontSize)));
  c.bold->setChecked(font.bold());
  c.italic->setChecked(font.italic());
}

void TFrame_UniversalParams::ChooseFont(int set) {
  QFontDialog dialog(PageFont(set), this);
  dialog.setOption(QFontDialog::ScalableFonts);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  SetPageFont(set, dialog.currentFont());
  ApplyAtOnce();
}

void TFrame_UniversalParams::ApplyAtOnce() {
  ApplyOnDialog();
  GetFormFontManager()->Update();
}

bool TFrame_UniversalParams::OnUse() {
  for (int set : {1, 2}) {
    const QString n = set == 1 ? QString() : QStringLiteral("2");
    const FontControls c = Set(set);
    Params().SetParam(QStringLiteral("FontName") + n, c.name->text());
    Params().SetParam(QStringLiteral("FontSize") + n, c.size->text().toInt());
    Params().SetParam(QStringLiteral("FontStyle") + n,
                      (c.bold->isChecked() ? 1 : 0) | (c.italic->isChecked() ? 2 : 0));
  }
  Params().SetParam(kShowHint, c_ShowHint->isChecked());
  SetApplicationShowHint(c_ShowHint->isChecked());
  return Modify;
}

}  // namespace app
