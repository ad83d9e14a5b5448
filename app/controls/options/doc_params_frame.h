#pragma once
// The options page "Dokumenty": capital letters, the default font and
// colour of the data, and the note about the 1 % donation. Applying it
// brings the open documents that follow the defaults up to date.
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <vector>

#include "app/controls/options/params_frame.h"
#include "app/framework/controls/font_combo_box.h"

namespace app {

// The data font of one open document, as the page sees it.
struct TDocumentFont {
  QString name;
  int style = 0;  // bit 0 bold, bit 1 italic
  int color = 0;
  bool followsDefaultFont = true;  // takes the default name and style
  bool ownColor = false;           // keeps its own colour
};

// Gives a document the new defaults; false when it is left alone (it
// already shows them, or keeps its own font and colour).
bool ApplyDefaultDocumentFont(TDocumentFont& doc, const QString& name, int style, int color);

// An open document whose data font the page may change.
class TDocumentFontTarget {
 public:
  virtual ~TDocumentFontTarget() = default;
  virtual TDocumentFont DocumentFont() const = 0;
  // Takes the font, marks the document changed and repaints its values.
  virtual void SetDocumentFont(const TDocumentFont& font) = 0;
};

// The documents of every open document window; the document windows set it.
using TOpenDocumentsProvider = std::function<std::vector<TDocumentFontTarget*>()>;
void SetOpenDocumentsProvider(TOpenDocumentsProvider provider);

class TFrame_DocParams : public TParamsFrame {
  Q_OBJECT
 public:
  explicit TFrame_DocParams(QWidget* owner = nullptr, TApliParams* params = nullptr);
  bool OnUse() override;

  QCheckBox* c_UpperCaseDef;
  QCheckBox* c_UpperCaseDoc;
  QCheckBox* c_FontsDocDoc;
  QCheckBox* c_InfoOPP;
  TFontComboBox* e_FontsDoc;
  QToolButton* b_FontsBDoc;
  QToolButton* b_FontsIDoc;
  QRadioButton* r_Black;
  QRadioButton* r_Blue;
};

}  // namespace app
