#pragma once
// The sub-field editor of a position built from the text form description
// the calculation library carries for it: labels, edit boxes, check boxes,
// radio buttons, combo boxes and lines placed as drawn, each control named
// after the library item it edits so that it binds to the matching field
// of the form document; tab order by columns and rows, or by the form's
// movement order; captions with the edited position filled in; each
// control enabled as its library item is.
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/controls/editing/subfield_frame.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/modules/fmx/fmx_components.h"

namespace app {

// What the frame asks of the library form behind the document.
struct TFMXItem {
  bool Found = false;
  QString Symbol;
  std::uint16_t NrPola = 0;
  // A yes/no member of a bits item: the bits item's number and the
  // member's index in it.
  bool BoolOfBits = false;
  std::uint16_t BitsNr = 0;
  int BoolIndex = -1;
};

class TFMXItemSource {
 public:
  virtual ~TFMXItemSource() = default;
  virtual TFMXItem FindItemByAnalytic(const QString& Analytic) = 0;
  // Whether the item of the symbol (with a bit n >= 0, that bit of a bits
  // item, numbered from 1) is enabled; no answer without such an item.
  virtual std::optional<bool> ItemEnabled(const QString& Symbol, int Bit) = 0;
  // The form's movement order (symbols), empty when it has none.
  virtual QStringList MovementOrder() = 0;
  // Year and limit tags of a caption.
  virtual QString ConvertYearAndLimit(const QString& Text) { return Text; }
  // Analytic references of a caption turned into position numbers.
  virtual QString ConvertAnalytics(const QString& Text) { return Text; }
  // Shown once per control whose path names no library item.
  virtual void ShowMissingItem(const QString& Analytic);
};

class TFormulFieldFMXLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TFormulFieldFMXLabel(QWidget* parent = nullptr);
  QString Description;
  QString GUID;
  bool IsLink() const { return FIsLink; }
  void SetIsLink(bool value);

 private:
  bool FIsLink = false;
};

// A line of the description: a one-pixel (or rectangular) shape.
class TFormulFieldLine : public QWidget {
  Q_OBJECT
 public:
  explicit TFormulFieldLine(QWidget* parent = nullptr);
  QColor PenColor() const { return FPen; }
  void SetPenColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor FPen = Qt::black;
};

class TFrame_FormulFieldFormFMX : public TFrame_FormulField {
  Q_OBJECT
 public:
  TFrame_FormulFieldFormFMX(QWidget* AOwner, TFormulEditManager* AEditManager, const QRect& R,
                            TEditedField* AField, std::unique_ptr<TFMXItemSource> ASource);

  // Builds the controls from the description read from the resource
  // (through the cache); false with the reason when there is none.
  // `Module` is searched before the calculation library (nullptr: the
  // program).
  bool LoadControlsFromFMXResource(const QString& ResName, TResourceFinder Module = nullptr,
                                   QString* Error = nullptr);
  // Builds the controls from a description tree (kept by the caller).
  void LoadControlsFromDescription(const fmx::TFMXControl& Root);

  // The caption text with the edited position filled in.
  QString FillPlaceholders(const QString& Text) const;
  // "poz.$" / "poz. $" and then "-$" / "- $" become the position.
  QString FillPositionPlaceholders(QString Text) const;

  void LoadFieldValues() override;
  void SetFocusField(TEditedField* AField) override;
  // The field of the focused control (or the given one), none when it
  // binds to none.
  TEditedField* GetSubField(QWidget* Control = nullptr) const;
  TEditedField* EditedSubField() const override { return GetSubField(); }
  // The drawn editors open at one zoom whatever the page's: 150 on the
  // design tool's scale of 140 to the page at 100 %.
  void SetScaleX(double) override;
  // Writes one control's value, reloads every control and reports the
  // change to the manager.
  bool UpdateControlValue(QWidget* AControl);
  // The controls in tab order, and the keys that ordered them.
  const std::vector<QWidget*>& TabChain() const { return FTabChain; }
  QStringList TabListKeys() const;
  QWidget* Area() const { return Panel3; }

  QLabel* l_Caption;
  QPushButton* b_Close2;
  QPushButton* b_Next;

 protected:
  bool UpdateData() override;
  void CommitCurrentControl() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TColumn {
    float Start;
    float End;
  };
  struct TTabEntry {
    QString Key;
    QWidget* Control;
  };
  void BuildChildren(const fmx::TFMXControl& Description, QWidget* Parent);
  QWidget* BuildControl(const fmx::TFMXControl& Description, QWidget* Parent);
  // A click on a box or button writes its field, or is taken back while
  // the document is read-only.
  template <typename TButton>
  void ConnectClicked(TButton* w);
  void NameControl(const fmx::TFMXControl& Description, QWidget* Control);
  int ColumnNumber(float X, float W);
  void ApplyTabOrder();
  void EnableControls();
  void NextClick();
  QWidget* FocusedControl() const;

  std::unique_ptr<TFMXItemSource> FSource;
  QString FFieldSymbol;
  QWidget* Panel3;
  QStringList FLastKorPor;
  std::vector<TColumn> FColumns;
  std::vector<TTabEntry> FTabList;
  std::vector<QWidget*> FTabChain;
  std::vector<QWidget*> FNoTab;  // left out by the movement order
  std::vector<QWidget*> FBuilt;
  bool FTrwaLoad = false;
  bool FTransfer = false;
};

// The alpha colour (alpha, red, green, blue from the high byte) as a
// widget colour; the alpha is dropped.
QColor ColorFromAlpha(fmx::TAlphaColor Color);

}  // namespace app
