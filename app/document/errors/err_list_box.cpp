#include "app/document/errors/err_list_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

namespace {

constexpr int kWrapFlags = Qt::TextWordWrap | Qt::AlignVCenter;

// Draws and measures items with the font the list box sets per item.
class TWrapDelegate : public QStyledItemDelegate {
 public:
  explicit TWrapDelegate(TWWListBox* box) : QStyledItemDelegate(box), Box(box) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (!Box->WordWrap()) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    Box->FontItem(index.row());
    const bool selected = option.state & QStyle::State_Selected;
    p->save();
    p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    p->setFont(Box->ItemFont);
    p->setPen(selected ? option.palette.highlightedText().color() : Box->ItemColor);
    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect r = option.rect.adjusted(rtl ? 0 : 2, 0, rtl ? -2 : 0, 0);
    p->drawText(r, kWrapFlags | (rtl ? Qt::AlignRight : Qt::AlignLeft), index.data().toString());
    p->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!Box->WordWrap()) return QStyledItemDelegate::sizeHint(option, index);
    return QSize(Box->viewport()->width(), Box->MeasureItem(index.row()));
  }

 private:
  TWWListBox* Box;
};

}  // namespace

TWWListBox::TWWListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TWrapDelegate(this));
  setUniformItemSizes(false);
  setResizeMode(QListView::Adjust);
  setWordWrap(true);
}

void TWWListBox::SetWordWrap(bool v) {
  FWordWrap = v;
  setWordWrap(v);
  setHorizontalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  doItemsLayout();
}

void TWWListBox::SetOnFontItem(std::function<void(TWWListBox&, int)> e) {
  OnFontItem = std::move(e);
  doItemsLayout();
}

void TWWListBox::FontItem(int Index) {
  TimeTextParam = true;
  ItemFont = font();
  ItemColor = palette().color(QPalette::Text);
  if (OnFontItem) OnFontItem(*this, Index);
  TimeTextParam = false;
}

int TWWListBox::MeasureItem(int Index) {
  FontItem(Index);
  const QListWidgetItem* it = item(Index);
  const QString text = it ? it->text() : QString();
  const QFontMetrics fm(ItemFont);
  const int w = std::max(1, viewport()->width() - 2);
  return fm.boundingRect(QRect(0, 0, w, 1 << 20), kWrapFlags, text).height();
}

void TWWListBox::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  // Every height depends on the width.
  doItemsLayout();
}

TErrListBox::TErrListBox(QWidget* parent) : TWWListBox(parent) {
  Blink.setInterval(1000);
  VerifyTimer.setInterval(100);
  QObject::connect(&Blink, &QTimer::timeout, this, [this] { BlinkTick(); });
  QObject::connect(&VerifyTimer, &QTimer::timeout, this, [this] { VerifyTick(); });
}

void TErrListBox::BlinkTick() {
  ++BlinkCounter;
  Blink.stop();
  viewport()->update();
}

void TErrListBox::VerifyTick() {
  const unsigned step = static_cast<unsigned>(VerifyTimer.interval());
  for (int i = 0; i < ErrList.Count(); ++i) {
    TErrRec* r = ErrList.GetErrRec(i);
    if (r->VerifyTime() == 0) continue;
    r->VerifyCount += step;
    if (r->VerifyCount < r->VerifyTime()) continue;
    r->VerifyCount = 0;
    if (TErrorProc proc = r->ErrorProc()) proc(this, r->ID(), epa_Verification, r->Params());
  }
}

void TErrListBox::AddErr(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
                         TErrorProc ErrorProc, const TArrayParams& params) {
  const int i = ErrList.Add(ID, Text, ErrMsgType, ErrorProc, params);
  if (i < 0) return;
  TErrRec* r = ErrList.GetErrRec(i);
  if (HiddenErrList.IsId(r->ID())) r->SetVisible(false);
  UpdateBox();
  DoChange();
}

void TErrListBox::AddErr(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
                         const QString& ErrorProcId, const TArrayParams& params) {
  const int i = ErrList.Add(ID, Text, ErrMsgType, ErrorProcId, params);
  if (i < 0) return;
  TErrRec* r = ErrList.GetErrRec(i);
  if (HiddenErrList.IsId(r->ID())) r->SetVisible(false);
  UpdateBox();
  DoChange();
}

void TErrListBox::RemoveErr(const QString& ID) {
  ErrList.RemoveErr(ID);
  UpdateBox();
  DoChange();
}

void TErrListBox::HideErr(const QString& ID) {
  const int sel = currentRow();
  ErrList.SetVisible(ID, false);
  HiddenErrList.Add(ID);
  UpdateBox();
  DoChange();
  if (sel >= 0 && sel < count()) setCurrentRow(sel);
}

void TErrListBox::ShowErr(const QString& ID) {
  const QString selId = ItemID();
  ErrList.SetVisible(ID, true);
  HiddenErrList.Remove(ID);
  UpdateBox();
  DoChange();
  for (int i = 0; i < count(); ++i)
    if (GetErrRec(i) && GetErrRec(i)->ID() == selId && !selId.isEmpty()) setCurrentRow(i);
}

QString TErrListBox::ItemID() const {
  const TErrRec* r = GetErrRec(currentRow());
  return r ? r->ID() : QString();
}

TErrRec* TErrListBox::GetErrRec(int index) const {
  const QListWidgetItem* it = index >= 0 && index < count() ? item(index) : nullptr;
  return it ? static_cast<TErrRec*>(it->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TErrListBox::Clear() {
  clear();
  ErrList.Clear();
  DoChange();
}

void TErrListBox::Assign(const TErrList& Source) {
  ErrList.Assign(Source);
  for (int i = 0; i < ErrList.Count(); ++i)
    ErrList.GetErrRec(i)->SetVisible(!HiddenErrList.IsId(ErrList.GetErrRec(i)->ID()));
  UpdateBox();
  DoChange();
}

void TErrListBox::EndUpdate() {
  if (IsUpdate == 0) return;
  if (--IsUpdate == 0) {
    UpdateBox();
    DoChange();
  }
}

int TErrListBox::ErrorCount(TErrorMsgTypes ErrTypes, bool onlyVisible,
                            bool ShowingHiddenAccept) const {
  return ErrList.ErrorCount(ErrTypes, onlyVisible && !(ShowingHiddenAccept && FShowingHidden));
}

bool TErrListBox::IsErrors(TErrorMsgTypes ErrTypes, bool onlyVisible,
                           bool ShowingHiddenAccept) const {
  return ErrorCount(ErrTypes, onlyVisible, ShowingHiddenAccept) > 0;
}

unsigned TErrListBox::GetVerifyTime(const QString& ID) const {
  const TErrRec* r = ErrList.GetErrRec(ErrList.IndexOfID(ID));
  return r ? r->VerifyTime() : 0;
}

void TErrListBox::SetVerifyTime(const QString& ID, unsigned Value) {
  if (TErrRec* r = ErrList.GetErrRec(ErrList.IndexOfID(ID))) r->SetVerifyTime(Value);
  UpdateVerifyTimer();
}

void TErrListBox::UpdateVerifyTimer() {
  bool any = false;
  for (int i = 0; i < ErrList.Count(); ++i) any = any || ErrList.GetErrRec(i)->VerifyTime() != 0;
  if (any && !VerifyTimer.isActive()) VerifyTimer.start();
  if (!any) VerifyTimer.stop();
}

void TErrListBox::SetShowingHidden(bool v) {
  if (v == FShowingHidden) return;
  FShowingHidden = v;
  UpdateBox();
  DoChange();
}

void TErrListBox::SetShowingInfo(bool v) {
  if (v == FShowingInfo) return;
  FShowingInfo = v;
  UpdateBox();
  DoChange();
}

void TErrListBox::SetCommaText(const QString& v) {
  ErrList.SetCommaText(v);
  UpdateBox();
  UpdateVerifyTimer();
}

void TErrListBox::DblClick() {
  const TErrRec* r = GetErrRec(currentRow());
  if (!r) return;
  if (TErrorProc proc = r->ErrorProc()) {
    // The procedure may rebuild the list: it gets its own copies.
    const QString id = r->ID();
    const TArrayParams params = r->Params();
    proc(this, id, epa_UserClick, params);
  }
}

void TErrListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  TWWListBox::mouseDoubleClickEvent(event);
  DblClick();
}

void TErrListBox::DoChange() {
  if (IsUpdate == 0 && OnChange) OnChange(*this);
}

void TErrListBox::UpdateBox() {
  if (IsUpdate > 0) return;
  const QString selId = ItemID();
  const int selIndex = currentRow();
  setUpdatesEnabled(false);
  clear();
  auto addPass = [this](bool all, TErrorMsgType weight) {
    for (int i = 0; i < ErrList.Count(); ++i) {
      TErrRec* r = ErrList.GetErrRec(i);
      if (!all && r->ErrMsgType() != weight) continue;
      if (!r->Visible() && !FShowingHidden) continue;
      if (r->ErrMsgType() == emt_Info && !FShowingInfo) continue;
      auto* it = new QListWidgetItem(r->Text(), this);
      it->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(r)));
    }
  };
  if (FSortedAsErrMsgType) {
    for (TErrorMsgType w : {emt_High, emt_Mid, emt_Low, emt_Info}) addPass(false, w);
  } else {
    addPass(true, emt_Info);
  }
  bool found = false;
  for (int i = 0; i < count() && !selId.isEmpty(); ++i) {
    if (GetErrRec(i)->ID() == selId) {
      setCurrentRow(i);
      found = true;
      break;
    }
  }
  if (!found && currentRow() < 0 && selIndex >= 0 && selIndex < count()) setCurrentRow(selIndex);
  setUpdatesEnabled(true);
}

void TErrListBox::FontItem(int Index) {
  TimeTextParam = true;
  QFont f = font();
  f.setBold(true);
  QColor c = Qt::black;
  if (const TErrRec* r = GetErrRec(Index)) {
    switch (r->ErrMsgType()) {
      case emt_Info:
        f.setBold(false);
        c = Qt::gray;
        break;
      case emt_Low:
        f.setBold(false);
        break;
      case emt_Mid:
        break;
      case emt_High:
        c = BlinkCounter % 2 == 0 ? QColor(Qt::red) : QColor(Qt::black);
        if (!Blink.isActive()) Blink.start();
        break;
    }
  }
  ItemFont = f;
  ItemColor = c;
  if (OnFontItem) OnFontItem(*this, Index);
  TimeTextParam = false;
}

TErrPanel::TErrPanel(QWidget* parent) : QWidget(parent) {
  auto button = [this](const QString& glyph, const QString& hint) {
    auto* b = new QToolButton(this);
    b->setText(glyph);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFixedSize(22, 22);
    return b;
  };
  btn_Goto =
      button(QStringLiteral("\u2192"),
             QStringLiteral("Wskaż tekst o błędzie i naciśnij, aby przejść do miejsca błędu."));
  btn_Goto->setEnabled(false);
  btn_Delete =
      button(QStringLiteral("\u00d7"), QStringLiteral("Wskaż tekst o błędzie i ukryj go, "
                                                      "jeśli uważasz, że jest niepotrzebny."));
  btn_Delete->setEnabled(false);
  c_InfoVisible =
      button(QStringLiteral("i"), QStringLiteral("Wyświetlanie dodatkowych informacji."));
  c_InfoVisible->setCheckable(true);
  c_InfoVisible->setChecked(true);
  c_InfoVisible->setFixedSize(15, 15);
  c_DeletedVisible =
      button(QStringLiteral("\u25cc"), QStringLiteral("Wyświetlanie ukrytych tekstów o błędach."));
  c_DeletedVisible->setCheckable(true);
  c_DeletedVisible->setFixedSize(15, 15);
  FErrListBox = new TErrListBox(this);
  FErrListBox->installEventFilter(this);
  connect(FErrListBox, &QListWidget::itemClicked, this, [this] { UpdateButtons(); });
  connect(FErrListBox, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(btn_Goto, &QToolButton::clicked, this, [this] { GotoCmd(); });
  connect(btn_Delete, &QToolButton::clicked, this, [this] { DeleteCmd(); });
  connect(c_InfoVisible, &QToolButton::clicked, this, [this] { ToggleInfo(false); });
  connect(c_DeletedVisible, &QToolButton::clicked, this, [this] { ToggleHidden(false); });

  Menu = new QMenu(this);
  miDelete = Menu->addAction(QStringLiteral("Ukryj tekst"), this, [this] { DeleteCmd(); });
  miGoto = Menu->addAction(QStringLiteral("Przejdź do miejsca błędu"), this, [this] { GotoCmd(); });
  miInfo = Menu->addAction(QStringLiteral("Wyświetlanie dodatkowych informacji"), this,
                           [this] { ToggleInfo(true); });
  miInfo->setCheckable(true);
  miVisible = Menu->addAction(QStringLiteral("Wyświetlanie ukrytych tekstów o błędach"), this,
                              [this] { ToggleHidden(true); });
  miVisible->setCheckable(true);
  connect(Menu, &QMenu::aboutToShow, this, [this] {
    miInfo->setChecked(ShowInfo());
    miVisible->setChecked(ShowingHidden());
  });
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(FErrListBox)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& pos) { Menu->popup(w->mapToGlobal(pos)); });
  }
  ArrangeControls();
}

TErrPanel::~TErrPanel() = default;

void TErrPanel::SetShowInfo(bool v) {
  c_InfoVisible->setChecked(v);
  FErrListBox->SetShowingInfo(v);
}

void TErrPanel::SetShowingHidden(bool v) {
  c_DeletedVisible->setChecked(v);
  FErrListBox->SetShowingHidden(v);
}

void TErrPanel::SetOnErrChange(std::function<void(TErrPanel&)> e) {
  FOnErrChange = std::move(e);
  FErrListBox->OnChange = [this](TErrListBox&) {
    if (FOnErrChange) FOnErrChange(*this);
  };
}

void TErrPanel::Blink() {
  if (!isVisible() || FErrListBox->hasFocus()) return;
  if (!Timer1) {
    Timer1 = std::make_unique<QTimer>();
    Timer1->setInterval(1000);
    connect(Timer1.get(), &QTimer::timeout, this, [this] { Timer1Tick(); });
  }
  Timer1Count = 0;
  Timer1->start();
}

void TErrPanel::Timer1Tick() {
  ++Timer1Count;
  if (Timer1Count >= 6) {
    StopBlink();
    return;
  }
  QPalette pal = FErrListBox->palette();
  pal.setColor(QPalette::Base,
               Timer1Count % 2 == 0 ? QColor(Qt::yellow) : palette().color(QPalette::Base));
  FErrListBox->setPalette(pal);
  FErrListBox->viewport()->update();
}

void TErrPanel::StopBlink() {
  if (Timer1) Timer1->stop();
  if (FErrListBox->palette().color(QPalette::Base) != palette().color(QPalette::Base)) {
    QPalette pal = FErrListBox->palette();
    pal.setColor(QPalette::Base, palette().color(QPalette::Base));
    FErrListBox->setPalette(pal);
  }
  Timer1Count = 0;
}

bool TErrPanel::CheckChange() {
  const TErrList& now = FErrListBox->Errors();
  const TErrList& old = FErrListBox->OldErrors();
  if (now.Count() != old.Count()) return true;
  for (int i = 0; i < now.Count(); ++i)
    if (now.GetErrRec(i)->Text() != old.GetErrRec(i)->Text() ||
        now.GetErrRec(i)->ID() != old.GetErrRec(i)->ID())
      return true;
  return false;
}

void TErrPanel::SaveToOld() {
  FErrListBox->OldErrors().Clear();
  FErrListBox->OldErrors().Assign(FErrListBox->Errors());
}

void TErrPanel::UpdateButtons() {
  const bool sel = FErrListBox->currentRow() >= 0;
  btn_Goto->setEnabled(sel);
  btn_Delete->setEnabled(sel);
  if (!c_DeletedVisible->isEnabled()) c_DeletedVisible->setChecked(false);
  const TErrRec* r = FErrListBox->GetErrRec(FErrListBox->currentRow());
  if (sel && !r) return;
  if (r && !r->Visible()) {
    btn_Delete->setText(QStringLiteral("\u21b6"));
    btn_Delete->setToolTip(QStringLiteral("Wskaż ukryty tekst i uwidocznij go."));
    miDelete->setText(QStringLiteral("Uwidocznij tekst"));
  } else {
    btn_Delete->setText(QStringLiteral("\u00d7"));
    btn_Delete->setToolTip(
        QStringLiteral("Wskaż tekst o błędzie i ukryj go, jeśli uważasz, że jest niepotrzebny."));
    miDelete->setText(QStringLiteral("Ukryj tekst"));
  }
}

namespace {
void NothingSelected(QWidget* owner) {
  DialogService().MessageBox(owner, QStringLiteral("Najpierw wskaż tekst w spisie błędów."),
                             QStringLiteral("Uwaga !"), MB_OK | MB_ICONINFORMATION);
}
}  // namespace

void TErrPanel::GotoCmd() {
  if (FErrListBox->currentRow() < 0) {
    NothingSelected(this);
    return;
  }
  StopBlink();
  FErrListBox->DblClick();
}

void TErrPanel::DeleteCmd() {
  const TErrRec* r = FErrListBox->GetErrRec(FErrListBox->currentRow());
  if (!r) {
    NothingSelected(this);
    return;
  }
  const QString id = r->ID();
  if (r->Visible())
    FErrListBox->HideErr(id);
  else
    FErrListBox->ShowErr(id);
  UpdateButtons();
}

void TErrPanel::ToggleInfo(bool fromMenu) {
  SetShowInfo(fromMenu ? !c_InfoVisible->isChecked() : c_InfoVisible->isChecked());
  UpdateButtons();
}

void TErrPanel::ToggleHidden(bool fromMenu) {
  SetShowingHidden(fromMenu ? !c_DeletedVisible->isChecked() : c_DeletedVisible->isChecked());
  UpdateButtons();
}

void TErrPanel::ArrangeControls() {
  const int h = height();
  int x = 3, y = 3, right = 0;
  bool firstInColumn = true;
  for (QToolButton* b : {btn_Goto, btn_Delete, c_InfoVisible, c_DeletedVisible}) {
    int top = firstInColumn ? y : y + 3;
    if (!firstInColumn && top + b->height() > h) {
      x = right + 3;
      top = 3;
    }
    b->move(x, top);
    y = top + b->height();
    firstInColumn = false;
    right = std::max(right, b->x() + b->width());
  }
  FErrListBox->setGeometry(right + 2, 0, std::max(0, width() - right), h);
}

void TErrPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeControls();
}

bool TErrPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FErrListBox &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonDblClick))
    StopBlink();
  return QWidget::eventFilter(watched, event);
}

}  // namespace app
