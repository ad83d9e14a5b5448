#pragma once
// The options page "Ogólne": tool tips, and the two window fonts (the
// document and print windows' font, and that of all other windows).
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "app/controls/options/params_frame.h"

class QFontDialog;

namespace app {

class TFrame_UniversalParams : public TParamsFrame {
  Q_OBJECT
 public:
  explicit TFrame_UniversalParams(QWidget* owner = nullptr, TApliParams* params = nullptr);
  bool OnUse() override;

  // The ellipsis buttons: the font dialog preset with the page's font.
  void ChooseFont1() { ChooseFont(1); }
  void ChooseFont2() { ChooseFont(2); }
  // The font the page shows for set 1 or 2.
  QFont PageFont(int set) const;
  void SetPageFont(int set, const QFont& font);

  QCheckBox* c_ShowHint;
  QLineEdit* c_Fonts;
  QToolButton* c_FontsButton;
  QLabel* l_FontsSize;
  QToolButton* b_FontsB;
  QToolButton* b_FontsI;
  QLineEdit* c_Fonts2;
  QToolButton* c_Fonts2Button;
  QLabel* l_FontsSize2;
  QToolButton* b_FontsB2;
  QToolButton* b_FontsI2;

 private:
  struct FontControls {
    QLineEdit* name;
    QLabel* size;
    QToolButton* bold;
    QToolButton* italic;
  };
  FontControls Set(int set) const;
  void ChooseFont(int set);
  void ApplyAtOnce();
};

}  // namespace app
