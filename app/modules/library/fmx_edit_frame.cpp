#include "app/modules/library/fmx_edit_frame.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/controls/editing/field_control_binding.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/controls/editing/formul_field_controls.h"
#include "app/controls/editing/subfield_caption_bar.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/text/numbers.h"
#include "app/modules/library/fmx_resource_cache.h"

namespace app {
namespace {

// Positions of the design tool grow by 10/9, sizes by 12/11, and the
// controls' text is 9 points: the drawn editors were laid out for that.
constexpr float kScale = 10.0f / 9.0f;
constexpr float kScaleW = 12.0f / 11.0f;
constexpr int kFontSize = 9;

const char* const kAnalysys = "AnalysysClassName";

// Halves to even, as the design tool's descriptions were rounded.
int RoundEven(double v) {
  if (!std::isfinite(v)) return 0;
  v = std::clamp(v, -1.0e6, 1.0e6);
  return static_cast<int>(std::nearbyint(v));
}

bool Windowed(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) == nullptr &&
         qobject_cast<const TFormulFieldLine*>(w) == nullptr;
}

bool TakesTab(const QWidget* w) {
  return w->isEnabled() && w->isVisibleTo(w->window()) && (w->focusPolicy() & Qt::TabFocus);
}

QString Padded(long long n, int width) { return QString::number(n).rightJustified(width, u'0'); }

bool KeyLess(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

}  // namespace

QColor ColorFromAlpha(fmx::TAlphaColor Color) {
  return QColor((Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF);
}

void TFMXItemSource::ShowMissingItem(const QString& Analytic) {
  ShowMessageBoxEx(QStringLiteral("Brak klasy: ") + Analytic,
                   QStringLiteral("Błąd programistyczny"), MB_ICONERROR);
}

TFormulFieldFMXLabel::TFormulFieldFMXLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(kFontSize);
  setFont(f);
}

void TFormulFieldFMXLabel::SetIsLink(bool value) {
  FIsLink = value;
  if (value) setCursor(Qt::PointingHandCursor);
}

TFormulFieldLine::TFormulFieldLine(QWidget* parent) : QWidget(parent) {}

void TFormulFieldLine::SetPenColor(const QColor& color) {
  FPen = color;
  update();
}

void TFormulFieldLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(FPen);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TFrame_FormulFieldFormFMX::TFrame_FormulFieldFormFMX(QWidget* AOwner,
                                                     TFormulEditManager* AEditManager,
                                                     const QRect& R, TEditedField* AField,
                                                     std::unique_ptr<TFMXItemSource> ASource)
    : TFrame_FormulField(AOwner, AField, R, AEditManager), FSource(std::move(ASource)) {
  FFieldSymbol = AField != nullptr ? AField->ExtSymbol() : QStringLiteral("?");
  const TSubFieldCaptionBar bar =
      BuildSubFieldCaptionBar(this, QStringLiteral("Podpola do poz. ") + FFieldSymbol);
  QVBoxLayout* layout = bar.Layout;
  layout->setSpacing(0);
  l_Caption = bar.Caption;
  b_Close2 = bar.Close;
  auto* white = new QWidget(this);
  white->setAutoFillBackground(true);
  QPalette whitePalette = white->palette();
  whitePalette.setColor(QPalette::Window, Qt::white);
  white->setPalette(whitePalette);
  auto* inner = new QVBoxLayout(white);
  inner->setContentsMargins(5, 5, 5, 5);
  Panel3 = new QWidget(white);
  inner->addWidget(Panel3);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  b_Next = new QPushButton(QStringLiteral("Dalej >"), white);
  QFont nextFont(QStringLiteral("Arial"));
  nextFont.setPixelSize(12);
  b_Next->setFont(nextFont);
  b_Next->setFixedSize(51, 17);
  b_Next->setFocusPolicy(Qt::NoFocus);
  bottom->addWidget(b_Next);
  inner->addLayout(bottom);
  layout->addWidget(white, 1);
  connect(b_Next, &QPushButton::clicked, this, [this] { NextClick(); });
}

bool TFrame_FormulFieldFormFMX::LoadControlsFromFMXResource(const QString& ResName,
                                                            TResourceFinder Module,
                                                            QString* Error) {
  const TFMXResourceRead read =
      CreateComponentsFromResource(Module != nullptr ? Module : ProgramResourceFinder(), ResName);
  if (read.Root == nullptr) {
    if (Error != nullptr) *Error = read.Error;
    return false;
  }
  LoadControlsFromDescription(*read.Root);
  return true;
}

void TFrame_FormulFieldFormFMX::LoadControlsFromDescription(const fmx::TFMXControl& Root) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (QWidget* w : FBuilt) w->deleteLater();
  for (QWidget* w : FBuilt) w->setParent(nullptr);
  FBuilt.clear();
  FTabChain.clear();
  FTabList.clear();
  FNoTab.clear();
  FColumns.clear();
  FLastKorPor = FSource != nullptr ? FSource->MovementOrder() : QStringList();
  Panel3->setObjectName(QString());
  Panel3->setFixedSize(RoundEven(Root.Size.Width), RoundEven(Root.Size.Height));
  BuildChildren(Root, Panel3);
  LoadFieldValues();
  ApplyTabOrder();
  GivePopupMenuToEdits();
  adjustSize();
  QApplication::restoreOverrideCursor();
}

void TFrame_FormulFieldFormFMX::BuildChildren(const fmx::TFMXControl& Description,
                                              QWidget* Parent) {
  for (const auto& child : Description.ChildControls()) {
    QWidget* built = BuildControl(*child, Parent);
    if (built != nullptr && Windowed(built)) BuildChildren(*child, built);
  }
}

int TFrame_FormulFieldFormFMX::ColumnNumber(float X, float W) {
  const float right = X + W;
  const auto within = [](float v, float a, float b) { return v >= a && v <= b; };
  const TColumn* found = nullptr;
  for (const TColumn& c : FColumns)
    if (within(X, c.Start, c.End) || within(right, c.Start, c.End) || within(c.Start, X, right) ||
        within(c.End, X, right)) {
      found = &c;
      break;
    }
  if (found == nullptr) {
    FColumns.push_back(TColumn{X, right});
    found = &FColumns.back();
  }
  return (RoundEven(found->Start) / 10) % 256;
}

template <typename TButton>
void TFrame_FormulFieldFormFMX::ConnectClicked(TButton* w) {
  connect(w, &QAbstractButton::clicked, this, [this, w] {
    if (FTrwaLoad || FTransfer) return;
    if (FEditManager != nullptr && FEditManager->ReadOnly()) {
      w->LoadChecked(!w->isChecked());
      return;
    }
    FModified = true;
    UpdateControlValue(w);
  });
}

QWidget* TFrame_FormulFieldFormFMX::BuildControl(const fmx::TFMXControl& Description,
                                                 QWidget* Parent) {
  QWidget* control = nullptr;
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(kFontSize);
  if (const auto* label = dynamic_cast<const fmx::TFMXEditorLabel*>(&Description)) {
    auto* w = new TFormulFieldFMXLabel(Parent);
    w->setText(FillPlaceholders(QString::fromStdString(label->Text)));
    QFont lf = w->font();
    if (const fmx::TFont* df = label->TextSettings.FontOrNull()) {
      if (!df->Family.empty()) lf.setFamily(QString::fromStdString(df->Family));
      lf.setBold(df->Bold);
      lf.setItalic(df->Italic);
      lf.setUnderline(df->Underline);
      lf.setStrikeOut(df->StrikeOut);
    }
    lf.setPointSize(kFontSize);
    w->setFont(lf);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ColorFromAlpha(label->TextSettings.FontColor));
    w->setPalette(p);
    w->SetIsLink(label->IsLink);
    w->GUID = QString::fromStdString(label->GUID);
    w->Description = QString::fromStdString(label->Description);
    w->setWordWrap(true);
    control = w;
  } else if (dynamic_cast<const fmx::TFMXEditorEdit*>(&Description) != nullptr) {
    auto* w = new QLineEdit(Parent);
    w->setText(QString::fromStdString(Description.Text));
    w->setFont(font);
    control = w;
  } else if (const auto* combo = dynamic_cast<const fmx::TFMXEditorComboBox*>(&Description)) {
    auto* w = new editor_controls::TFormulFieldComboBox(Parent);
    for (const std::string& item : combo->Items) w->addItem(QString::fromStdString(item));
    w->LoadItemIndex(combo->ItemIndex);
    w->setFont(font);
    connect(w, &QComboBox::activated, this, [this, w] {
      w->SetFieldModified(true);
      if (!FTrwaLoad && !FTransfer) UpdateControlValue(w);
    });
    control = w;
  } else if (dynamic_cast<const fmx::TFMXEditorCheckBox*>(&Description) != nullptr) {
    auto* w = new editor_controls::TFormulFieldCheckBox(Parent);
    w->setText(FillPlaceholders(QString::fromStdString(Description.Text)));
    w->setFont(font);
    ConnectClicked(w);
    control = w;
  } else if (dynamic_cast<const fmx::TFMXEditorRadioButton*>(&Description) != nullptr) {
    auto* w = new editor_controls::TFormulFieldRadioButton(Parent);
    w->setText(FillPlaceholders(QString::fromStdString(Description.Text)));
    w->setFont(font);
    ConnectClicked(w);
    control = w;
  } else if (const auto* line = dynamic_cast<const fmx::TFMXEditorLine*>(&Description)) {
    auto* w = new TFormulFieldLine(Parent);
    w->SetPenColor(ColorFromAlpha(line->Stroke.Color));
    control = w;
  } else {
    return nullptr;
  }
  FBuilt.push_back(control);
  int left = RoundEven(Description.Position.X * kScale);
  int top = RoundEven(Description.Position.Y * kScale);
  int width = RoundEven(Description.Size.Width * kScaleW);
  int height = RoundEven(Description.Size.Height * kScaleW);
  if (const auto* line = dynamic_cast<const fmx::TFMXEditorLine*>(&Description)) {
    if (line->FMXEditorLineType == fmx::ltHorizontal && line->LineType == fmx::Top) {
      height = 1;
    } else if (line->FMXEditorLineType == fmx::ltHorizontal && line->LineType == fmx::Bottom) {
      top = top + height - 1;
      height = 1;
    } else if (line->FMXEditorLineType == fmx::ltVertical && line->LineType == fmx::Left) {
      width = 1;
    } else if (line->FMXEditorLineType == fmx::ltVertical && line->LineType == fmx::Right) {
      left = left + width - 1;
      width = 1;
    }
  }
  control->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  if (Windowed(control)) {
    control->setProperty(kAnalysys, QString());
    control->setFocusPolicy(!FLastKorPor.isEmpty() || Description.TabOrder < 1 ? Qt::ClickFocus
                                                                               : Qt::StrongFocus);
    control->installEventFilter(this);
  } else {
    control->setFocusPolicy(Qt::NoFocus);
  }
  NameControl(Description, control);
  control->show();
  return control;
}

void TFrame_FormulFieldFormFMX::NameControl(const fmx::TFMXControl& Description, QWidget* Control) {
  QString path = QString::fromStdString(Description.AnalysisClassName).trimmed();
  if (path.startsWith(u'{')) path.remove(0, 1);
  if (path.endsWith(u'}')) path.chop(1);
  if (Windowed(Control)) Control->setProperty(kAnalysys, path);
  if (path.isEmpty() || FSource == nullptr) return;
  const TFMXItem item = FSource->FindItemByAnalytic(path);
  if (!item.Found) {
    FSource->ShowMissingItem(path);
    return;
  }
  const bool windowed = Windowed(Control);
  const auto column = [&] {
    return Padded(ColumnNumber(Description.Position.X, Description.Size.Width), 2);
  };
  const QString row = Padded(RoundEven(Description.Position.Y) / 10, 5);
  if (!FLastKorPor.isEmpty()) {
    Control->setObjectName(EncodeFieldControlName(item.Symbol));
    if (windowed) FTabList.push_back({Control->objectName(), Control});
  } else if (item.NrPola != 0) {
    Control->setObjectName(QStringLiteral("S_") + QString::number(item.NrPola));
    if (windowed)
      FTabList.push_back({column() + u'_' + row + u'_' + Padded(item.NrPola, 5), Control});
  } else {
    Control->setObjectName(EncodeFieldControlName(item.Symbol));
    if (item.BoolOfBits && windowed)
      FTabList.push_back({column() + u'_' + row + u'_' + Padded(item.BitsNr, 5) + u'_' +
                              QString::number(item.BoolIndex + 1),
                          Control});
  }
}

void TFrame_FormulFieldFormFMX::ApplyTabOrder() {
  FTabChain.clear();
  std::vector<QWidget*> excluded;
  if (!FLastKorPor.isEmpty()) {
    std::vector<TTabEntry> left = FTabList;
    for (const QString& symbol : FLastKorPor) {
      const QString name = EncodeFieldControlName(symbol);
      const auto at = std::find_if(left.begin(), left.end(), [&](const TTabEntry& e) {
        return e.Key.compare(name, Qt::CaseInsensitive) == 0;
      });
      if (at == left.end()) continue;
      FTabChain.push_back(at->Control);
      left.erase(at);
    }
    if (!FTabChain.empty())
      for (const TTabEntry& e : left) {
        e.Control->setFocusPolicy(Qt::ClickFocus);
        FNoTab.push_back(e.Control);
      }
  }
  if (FTabChain.empty()) {
    // A sorted list keeping duplicates: an equal key goes in front.
    std::vector<TTabEntry> sorted;
    for (const TTabEntry& e : FTabList) {
      const auto at = std::lower_bound(
          sorted.begin(), sorted.end(), e.Key,
          [](const TTabEntry& x, const QString& key) { return KeyLess(x.Key, key); });
      sorted.insert(at, e);
    }
    for (const TTabEntry& e : sorted) FTabChain.push_back(e.Control);
  }
  for (std::size_t i = 1; i < FTabChain.size(); ++i)
    QWidget::setTabOrder(FTabChain[i - 1], FTabChain[i]);
  // A control bound to no position is no stop of the movement: Tab passes
  // it and leaves the frame after the last position.
  const auto inChain = [this](QWidget* w) {
    for (; w != nullptr && w != Area(); w = w->parentWidget())
      if (std::find(FTabChain.begin(), FTabChain.end(), w) != FTabChain.end()) return true;
    return false;
  };
  for (QWidget* w : Area()->findChildren<QWidget*>())
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && !inChain(w)) w->setFocusPolicy(Qt::ClickFocus);
}

QStringList TFrame_FormulFieldFormFMX::TabListKeys() const {
  QStringList keys;
  for (const TTabEntry& e : FTabList) keys.append(e.Key);
  return keys;
}

QString TFrame_FormulFieldFormFMX::FillPositionPlaceholders(QString Text) const {
  for (int guard = 0; guard < 1000; ++guard) {
    const int a = Text.indexOf(QStringLiteral("poz.$"));
    const int b = Text.indexOf(QStringLiteral("poz. $"));
    if (a < 0 && b < 0) break;
    if (a >= 0)
      Text.replace(a, 5, QStringLiteral("poz. ") + FFieldSymbol);
    else
      Text.replace(b, 6, QStringLiteral("poz. ") + FFieldSymbol);
    const int c = Text.indexOf(QStringLiteral("-$"));
    if (c >= 0) {
      Text.replace(c, 2, QStringLiteral("- ") + FFieldSymbol);
    } else {
      const int d = Text.indexOf(QStringLiteral("- $"));
      if (d >= 0) Text.replace(d, 3, QStringLiteral("- ") + FFieldSymbol);
    }
  }
  return Text;
}

QString TFrame_FormulFieldFormFMX::FillPlaceholders(const QString& Text) const {
  QString t = Text;
  const int dollar = t.indexOf(u'$');
  if (dollar >= 0) t.replace(dollar, 1, FFieldSymbol);
  if (FSource != nullptr) t = FSource->ConvertYearAndLimit(t);
  t = FillPositionPlaceholders(t);
  if (FSource != nullptr) t = FSource->ConvertAnalytics(t);
  return t;
}

TEditedField* TFrame_FormulFieldFormFMX::GetSubField(QWidget* Control) const {
  QWidget* c = Control != nullptr ? Control : QApplication::focusWidget();
  QString key;
  if (c == nullptr || FField == nullptr || FField->Document() == nullptr ||
      !DecodeFieldControlName(c->objectName(), key))
    return nullptr;
  return FField->Document()->FieldBySymbol(key, QString());
}

void TFrame_FormulFieldFormFMX::LoadFieldValues() {
  if (FTransfer) return;
  TEditedDocument* doc = FField != nullptr ? FField->Document() : nullptr;
  FTrwaLoad = true;
  struct Lower {
    bool& flag;
    ~Lower() { flag = false; }
  } lower{FTrwaLoad};
  for (QWidget* control : FBuilt) {
    int bit = -1;
    TEditedField* field = FieldOfControlName(doc, control->objectName(), bit);
    if (field == nullptr || !Windowed(control)) continue;
    if (LoadControlValue(control, field, bit)) FModified = true;
    const bool tab = !field->NoTab();
    auto* edit = qobject_cast<QLineEdit*>(control);
    QPalette p = control->palette();
    QColor colour = Qt::white;
    bool tabStop = tab;
    if (edit != nullptr && field->IsResultField() &&
        (FEditManager == nullptr || !FEditManager->TabResult)) {
      colour = QColor(192, 192, 192);
      tabStop = tab && field->SevereError();
    }
    if (edit != nullptr) {
      edit->setReadOnly(field->NoEdit());
      if (field->NoEdit()) colour = QColor(192, 192, 192);
    }
    p.setColor(QPalette::Base, colour);
    control->setPalette(p);
    const bool excluded = std::find(FNoTab.begin(), FNoTab.end(), control) != FNoTab.end();
    control->setFocusPolicy(tabStop && !excluded ? Qt::StrongFocus : Qt::ClickFocus);
  }
  FModified = false;
  EnableControls();
}

void TFrame_FormulFieldFormFMX::EnableControls() {
  if (FSource == nullptr) return;
  for (QWidget* control : FBuilt) {
    QString key;
    if (!DecodeFieldControlName(control->objectName(), key)) continue;
    QString symbol = key;
    int n = -1;
    const int at = key.indexOf(u'_');
    int value = 0;
    if (at >= 0 && TryTextToInt(key.mid(at + 1), value)) {
      symbol = key.left(at);
      n = value;
    }
    const std::optional<bool> enabled = FSource->ItemEnabled(symbol, n);
    if (enabled.has_value()) control->setEnabled(*enabled);
  }
}

QWidget* TFrame_FormulFieldFormFMX::FocusedControl() const {
  QWidget* focus = QApplication::focusWidget();
  return std::find(FBuilt.begin(), FBuilt.end(), focus) != FBuilt.end() ? focus : nullptr;
}

bool TFrame_FormulFieldFormFMX::UpdateControlValue(QWidget* AControl) {
  if (FEditManager == nullptr || FEditManager->Editor() == nullptr || AControl == nullptr)
    return false;
  int bit = -1;
  TEditedField* field = FieldOfControlName(FField != nullptr ? FField->Document() : nullptr,
                                           AControl->objectName(), bit);
  if (field == nullptr) return false;
  TEditedField* written = nullptr;
  FEditManager->NoChangeValue = true;
  FTransfer = true;
  try {
    if (WriteControlValue(AControl, field, bit, FEditManager->Editor(), written)) FModified = true;
  } catch (...) {
    FTransfer = false;
    FEditManager->NoChangeValue = false;
    throw;
  }
  FTransfer = false;
  FEditManager->NoChangeValue = false;
  if (FModified) {
    FEditManager->SetChangeField(written != nullptr ? written : FField);
    FEditManager->DoChangeValue();
    FEditManager->SetChangeField(nullptr);
  }
  // The write may have recalculated other fields.
  LoadFieldValues();
  return true;
}

bool TFrame_FormulFieldFormFMX::UpdateData() {
  QWidget* control = FocusedControl();
  TFormulEditor* editor = FEditManager != nullptr ? FEditManager->Editor() : nullptr;
  if (control == nullptr || editor == nullptr) return true;
  int bit = -1;
  TEditedField* field = FieldOfControlName(FField != nullptr ? FField->Document() : nullptr,
                                           control->objectName(), bit);
  if (field == nullptr) return true;
  TEditedField* written = nullptr;
  FTransfer = true;
  const bool wrote = WriteControlValue(control, field, bit, editor, written);
  FTransfer = false;
  if (wrote) {
    FModified = true;
    FEditManager->SetChangeField(written);
  }
  return true;
}

void TFrame_FormulFieldFormFMX::SetScaleX(double) { TFrame_FormulField::SetScaleX(150.0 / 140.0); }

void TFrame_FormulFieldFormFMX::CommitCurrentControl() {
  QWidget* control = FocusedControl();
  if (control != nullptr && ControlModified(control)) UpdateControlValue(control);
}

void TFrame_FormulFieldFormFMX::SetFocusField(TEditedField* AField) {
  if (FocusedControl() != nullptr) return;
  TakeTabs();
  QWidget* target = nullptr;
  if (AField != nullptr) {
    const QString name = EncodeFieldControlName(AField->Symbol());
    target = Panel3->findChild<QWidget*>(name);
    if (target == nullptr && AField->Symbol().contains(u'_') && AField->MainField() != nullptr &&
        AField->MainField()->DataType() == dt_Bits)
      target = Panel3->findChild<QWidget*>(EncodeFieldControlName(AField->MainField()->Symbol()));
    if (target != nullptr && !(Windowed(target) && target->isEnabled())) target = nullptr;
  }
  if (target == nullptr)
    for (QWidget* c : FTabChain)
      if (TakesTab(c)) {
        target = c;
        break;
      }
  if (target != nullptr)
    target->setFocus(Qt::OtherFocusReason);
  else
    setFocus(Qt::OtherFocusReason);
}

void TFrame_FormulFieldFormFMX::NextClick() {
  QWidget* last = nullptr;
  for (QWidget* c : FTabChain)
    if (TakesTab(c)) last = c;
  if (last == nullptr) return;
  if (FocusedControl() != last) last->setFocus();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(last, &tab);
}

bool TFrame_FormulFieldFormFMX::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (control != nullptr && event->type() == QEvent::FocusOut && !FTransfer && !FTrwaLoad &&
      qobject_cast<QLineEdit*>(control) != nullptr && ControlModified(control)) {
    // A left edit box is written, and every control reloaded after it.
    UpdateControlValue(control);
  }
  if (control != nullptr && event->type() == QEvent::FocusIn) DoUpdateToolbar();
  if (control != nullptr && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool typing = key->key() == Qt::Key_Delete ||
                        (!text.isEmpty() && text[0] >= u' ' && text[0] != QChar(127));
    if (typing && qobject_cast<QLineEdit*>(control) != nullptr && FEditManager != nullptr &&
        (FEditManager->ReadOnly() || FEditManager->FieldReadOnly(GetSubField(control), false)))
      return true;
    if (typing && qobject_cast<editor_controls::TFormulFieldComboBox*>(control) != nullptr)
      return true;
  }
  return TFrame_FormulField::eventFilter(watched, event);
}

}  // namespace app
