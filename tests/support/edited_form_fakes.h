/*
 * In-memory doubles of the edited field, document, page panel and page view, whose public members
 * a test sets beforehand and reads afterwards. The document owns its fields and walks them in the
 * order they were added; the view owns one panel, which knows a field's place only through a
 * rectangle map keyed by the field's address. A test therefore adds the fields, links subfields by
 * hand through main and subs, and then calls PlaceInRow, before which hit tests find nothing.
 * Setters just record the value with its flags and counters: no formula is evaluated and the view
 * is not notified.
 */
#pragma once
// A form document, its fields, one page and the page view, as small as the
// edit manager's tests need: fields in tab order on page 1, each with a
// rectangle of its own on the page.
#include <QApplication>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "app/controls/editing/edited_field.h"

namespace app::controls_test {

class FakeDocument;

class FakeField : public TEditedField {
 public:
  FakeField(FakeDocument* doc, QString symbol, TDataType type)
      : doc_(doc), symbol_(std::move(symbol)), type_(type) {}

  QString Symbol() const override { return symbol_; }
  QString SubSymbol() const override { return QString(); }
  QString ExtSymbol() const override { return symbol_; }
  QString Caption() const override { return caption; }
  TDataType DataType() const override { return type_; }
  // Defined below FakeDocument, because turning doc_ into a TEditedDocument pointer needs the
  // complete class.
  TEditedDocument* Document() const override;
  TEditedField* MainField() const override { return main; }
  int SubFieldCount() const override { return static_cast<int>(subs.size()); }
  // The index is not checked: i must lie between 0 and SubFieldCount() - 1.
  TEditedField* GetSubField(int i) const override { return subs[i]; }
  TEditedField* FirstBoolField() const override { return subs.empty() ? nullptr : subs[0]; }
  bool HasLayout() const override { return main == nullptr; }
  TEditedFieldLayout Layout() const override { return layout; }
  int PageNum() const override { return page; }
  bool IsResultField() const override { return result; }
  bool Hidden() const override { return false; }
  bool NoTab() const override { return no_tab; }
  bool NoCalc() const override { return false; }
  bool NoEdit() const override { return no_edit; }
  QString LinkSymbols() const override { return link_symbols; }
  QString DateFormat() const override { return date_format; }
  QString ValueText() const override { return value; }
  void SetValue(const QVariant& v) override {
    // Booleans are stored as "1" or "0" because AsBoolean compares the text with "1"; QVariant's
    // own text would be "true" or "false".
    value = v.typeId() == QMetaType::Bool ? QString(v.toBool() ? "1" : "0") : v.toString();
    changed = true;
    ++set_value_calls;
  }
  QString Formula() const override { return formula; }
  void SetFormula(const QString& f) override { formula = f; }
  bool AsBoolean() const override { return value == QLatin1String("1"); }
  // Reads the stored text in this fixed pattern whatever date_format says; other text gives an
  // invalid QDate.
  QDate AsDate() const override { return QDate::fromString(value, QStringLiteral("yyyy-MM-dd")); }
  void SetAsCurrency(std::int64_t amount) override {
    currency = amount;
    // The amount counts ten-thousandths, so 123400 becomes "12.34". The text keeps two decimals,
    // while currency keeps the full amount for exact comparison.
    value = QString::number(static_cast<double>(amount) / 10000.0, 'f', 2);
    changed = true;
  }
  void SetAsFloat(long double v) override {
    number = v;
    // The default number format has six significant digits, so 1234567 is stored as "1.23457e+06";
    // number keeps the value unrounded.
    value = QString::number(static_cast<double>(v));
    changed = true;
  }
  void SetAsNumber(int v) override {
    number = v;
    value = QString::number(v);
    changed = true;
  }
  bool Changed() const override { return changed; }
  void SetChanged(bool v) override { changed = v; }
  bool IsValueChanged() const override { return value_changed; }
  // Kept apart from changed: the value setters mark changed but leave value_changed alone, so a
  // test can tell a forced change from a plain write.
  void ForceValueChanged() override {
    value_changed = true;
    ++forced_changes;
  }
  TEditedFieldError Error() const override { return error; }
  void SetError(TEditedFieldError e) override { error = e; }
  void SetErrorText(const QString& t) override { error_text = t; }
  void SetErrorSender(const void*) override {}
  bool SevereError() const override { return severe; }
  bool HasExtErrors() const override { return false; }

  FakeDocument* doc_;
  QString symbol_;
  TDataType type_;
  QString caption;
  FakeField* main = nullptr;
  // Pointers not owned here; the document's list keeps fields made by Add alive.
  std::vector<FakeField*> subs;
  TEditedFieldLayout layout;
  int page = 1;
  bool result = false;
  bool no_edit = false;
  bool no_tab = false;
  bool severe = false;
  QString link_symbols;
  QString date_format = QStringLiteral("yyyy-mm-dd");
  QString value;
  QString formula;
  std::int64_t currency = 0;
  long double number = 0;
  bool changed = false;
  bool value_changed = false;
  int forced_changes = 0;
  int set_value_calls = 0;
  TEditedFieldError error = efe_none;
  QString error_text;
};

class FakeDocument : public TEditedDocument {
 public:
  // Each field is allocated separately, so the returned pointer stays valid as the list grows and
  // until the document drops the field. Symbols are not checked for duplicates; a lookup then
  // finds the one added first.
  FakeField* Add(const QString& symbol, TDataType type) {
    fields.push_back(std::make_unique<FakeField>(this, symbol, type));
    return fields.back().get();
  }
  bool NoSubfields() const override { return false; }
  bool NoEdit() const override { return false; }
  bool ReadOnlyData() const override { return false; }
  QString DefDateFormat() const override { return QStringLiteral("dd-mm-yyyy"); }
  QChar DefDateSeparator() const override { return u'-'; }
  TEditedField* FieldBySymbol(const QString& s, const QString&) const override {
    for (const auto& f : fields)
      if (f->Symbol().compare(s, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
  }
  TEditedField* FieldByExtSymbol(const QString& s) const override { return FieldBySymbol(s, {}); }
  TEditedField* GetNextField(const TEditedField* from, bool wrap,
                             const QList<const TEditedField*>& exclude, bool onlyEditable,
                             bool onlyTabStops) const override {
    return Step(from, +1, wrap, exclude, onlyEditable, onlyTabStops);
  }
  TEditedField* GetPrevField(const TEditedField* from, bool wrap,
                             const QList<const TEditedField*>& exclude, bool onlyEditable,
                             bool onlyTabStops) const override {
    return Step(from, -1, wrap, exclude, onlyEditable, onlyTabStops);
  }
  bool InTabsQueue(const TEditedField*) const override { return true; }

  std::vector<std::unique_ptr<FakeField>> fields;

 private:
  // Shared walk of GetNextField and GetPrevField, with dir +1 or -1. Starting from a field of the
  // document, it tries each other field at most once and never returns the starting one; null
  // means no candidate passed the filters.
  TEditedField* Step(const TEditedField* from, int dir, bool wrap,
                     const QList<const TEditedField*>& exclude, bool onlyEditable,
                     bool onlyTabStops) const {
    const int n = static_cast<int>(fields.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
      if (fields[i].get() == from) at = i;
    for (int k = 1; k < n; ++k) {
      int i = at + dir * k;
      // Without wrap the walk ends at the list's edge: from index 2 of three fields, a step
      // forward gives 3 and so null.
      if (!wrap && (i < 0 || i >= n)) return nullptr;
      // C++ remainders keep the sign, hence the added n: with four fields, a step back from index
      // 0 gives -1, then 3.
      i = ((i % n) + n) % n;
      FakeField* f = fields[i].get();
      // Setting page to 0 takes a field out of the walk without removing it from the document.
      if (exclude.contains(f) || f->page == 0) continue;
      if (onlyEditable && f->NoEdit()) continue;
      if (onlyTabStops && f->NoTab()) continue;
      return f;
    }
    return nullptr;
  }
};

inline TEditedDocument* FakeField::Document() const { return doc_; }

class FakePanel : public TFieldPagePanel {
 public:
  // The widget belongs to its Qt parent, so the panel does not delete it.
  explicit FakePanel(QWidget* parent) : widget(new QWidget(parent)) {
    widget->setGeometry(0, 0, 600, 800);
  }
  QWidget* Widget() override { return widget; }
  bool GetElementRect(const TEditedField* f, QRect& r) const override {
    const auto it = rects.find(f);
    // A field without a rectangle leaves r untouched.
    if (it == rects.end()) return false;
    r = it->second;
    return true;
  }
  // Integer division drops the remainder: 2009 logical units give 200 pixels.
  int LogToPix(int logical) const override { return logical / 10; }
  double ScaleX() const override { return 1; }
  double ScaleY() const override { return 1; }

  QWidget* widget;
  std::map<const TEditedField*, QRect> rects;
};

class FakeView : public TFieldPageView {
 public:
  FakeView() : widget(std::make_unique<QWidget>()), panel(widget.get()) {
    widget->resize(600, 800);
    widget->setFocusPolicy(Qt::StrongFocus);
    // The panel's widget covers the whole view widget, so without this it would take the mouse
    // events meant for the view.
    panel.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QWidget* Widget() override { return widget.get(); }
  TEditedField* FieldByPoint(const QPoint& p, int dx, int dy) const override {
    // The rectangles grow by dx and dy on each side. Where grown ones overlap, the map's address
    // order decides; the rows of PlaceInRow stay apart up to a dy of 5.
    for (const auto& [field, rect] : panel.rects)
      if (rect.adjusted(-dx, -dy, dx, dy).contains(p)) return const_cast<TEditedField*>(field);
    return nullptr;
  }
  TFieldPagePanel* PanelByPoint(const QPoint&) const override {
    return const_cast<FakePanel*>(&panel);
  }
  TFieldPagePanel* PanelByPage(int page) const override {
    return page == 1 ? const_cast<FakePanel*>(&panel) : nullptr;
  }
  void FormulPanelToFront(TFieldPagePanel*) override {}
  // One frame is kept per field, so a later kind replaces the earlier one.
  void AddControlFrame(const TEditedField* f, TControlFrame kind) override { frames[f] = kind; }
  void DeleteAllControlFrame(unsigned) override { frames.clear(); }
  bool ControlFrameExists(const TEditedField* f) const override { return frames.count(f) > 0; }
  int VPosition() const override { return v; }
  void SetVPosition(int value) override { v = std::max(0, value); }
  int HPosition() const override { return h; }
  void SetHPosition(int value) override { h = std::max(0, value); }
  int VRange() const override { return 5000; }

  // Must stay declared before panel, whose constructor takes this widget as parent.
  std::unique_ptr<QWidget> widget;
  FakePanel panel;
  std::map<const TEditedField*, TControlFrame> frames;
  int v = 0;
  int h = 0;
};

// A row of fields, one under the other, each 20 pixels high.
inline void PlaceInRow(FakeView& view, FakeDocument& doc) {
  int y = 10;
  for (const auto& f : doc.fields) {
    // Subfields have no layout of their own and get no rectangle, nor do they use up a row.
    if (f->main != nullptr) continue;
    view.panel.rects[f.get()] = QRect(10, y, 200, 20);
    // Leaves a gap of 10 pixels: the first field covers y 10 to 29, the second starts at 40.
    y += 30;
  }
}

}  // namespace app::controls_test
