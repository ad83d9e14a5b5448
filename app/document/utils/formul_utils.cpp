/*
 * Turns what a device reports about its size, resolution and pixel shape into the ratio of a
 * scaler, and holds the text, list and file helpers used around it. DeviceCapsOf or ScreenCapsOf
 * fills a TDeviceCaps, and SetDeviceRatio turns that into nominators and denominators for both
 * creation and update. The caller passes the aspect percent in; the scaler functions do not read
 * the two stored percents themselves.
 */
#include "app/document/utils/formul_utils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <cmath>

#include "app/document/fields/text_keys.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/system/folders.h"

namespace app {
namespace {

// The lower pixel density of a screen serves both axes.
void EqualiseDensity(TDeviceCaps& dc) {
  // Only raster devices with square pixels are evened out, and both sizes must be positive because
  // they divide. For 1920 x 1080 pixels on 480 x 300 mm the densities are 4 and 3.6, so the width
  // becomes 1920 / 3.6, rounded to 533 mm.
  if (!dc.RasterDisplay || dc.AspectX != dc.AspectY || dc.HorzSize <= 0 || dc.VertSize <= 0) return;
  const double horz = double(dc.HorzRes) / dc.HorzSize;
  const double vert = double(dc.VertRes) / dc.VertSize;
  if (vert >= horz)
    dc.VertSize = static_cast<int>(std::lround(dc.VertRes / horz));
  else
    dc.HorzSize = static_cast<int>(std::lround(dc.HorzRes / vert));
}

void SetDeviceRatio(TScaler& scaler, TDeviceCaps dc, bool withAspect, double aspectPercent,
                    bool rounded) {
  EqualiseDensity(dc);
  if (aspectPercent == 0) aspectPercent = 100;
  // The denominator is the height in 0.1 mm, so a larger percent makes it smaller and the output
  // taller. At 300 mm and 70 percent it is 4285.71, which creation cuts to 4285 and an update
  // rounds to 4286.
  const double vert = 100.0 / aspectPercent * dc.VertSize * 10;
  scaler.SetNominatorX(dc.HorzRes);
  scaler.SetDenominatorX(dc.HorzSize * 10);
  scaler.SetNominatorY(dc.VertRes);
  scaler.SetDenominatorY(static_cast<int>(rounded ? std::lround(vert) : std::trunc(vert)));
  scaler.SetAspectX(1);
  scaler.SetAspectY(1);
  if (withAspect) {
    scaler.SetAx(dc.AspectX);
    scaler.SetAy(dc.AspectY);
    // Each value divides the other, so when one is zero both factors keep the 1 set above. Values
    // of 120 and 60 give an X factor of 2 and a Y factor of 0.5.
    if (dc.AspectX != 0 && dc.AspectY != 0) {
      scaler.SetAspectY(double(dc.AspectY) / dc.AspectX);
      scaler.SetAspectX(double(dc.AspectX) / dc.AspectY);
    }
  } else {
    scaler.SetAx(1);
    scaler.SetAy(1);
  }
}

}  // namespace

// Callers assign through the reference. A scaler that already exists keeps its old ratio until
// UpdateDeviceScaler is called with the new percent.
double& ScreenAspectPercent() {
  static double percent = 100.0;
  return percent;
}

double& PrinterAspectPercent() {
  static double percent = 100.0;
  return percent;
}

QString ProgramName() { return QFileInfo(ProgramFile()).completeBaseName(); }

QString ProductName() {
  const QString product = QCoreApplication::applicationName();
  return product.isEmpty() ? ProgramName() : product;
}

TDeviceCaps DeviceCapsOf(const QPaintDevice& device) {
  TDeviceCaps dc;
  dc.HorzSize = device.widthMM();
  dc.VertSize = device.heightMM();
  dc.HorzRes = device.width();
  dc.VertRes = device.height();
  // A pixel's width goes with the vertical density and its height with the
  // horizontal one.
  dc.AspectX = device.logicalDpiY();
  dc.AspectY = device.logicalDpiX();
  // A printer is none of these kinds, so its two densities stay as reported.
  dc.RasterDisplay = device.devType() == QInternal::Widget ||
                     device.devType() == QInternal::Image || device.devType() == QInternal::Pixmap;
  return dc;
}

TDeviceCaps ScreenCapsOf(const QWidget& widget) {
  // A widget without a screen is measured by the primary one, and by its own size only when there
  // is no screen at all.
  const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
  if (!screen) return DeviceCapsOf(widget);
  TDeviceCaps dc;
  dc.HorzRes = screen->geometry().width();
  dc.VertRes = screen->geometry().height();
  dc.HorzSize = static_cast<int>(std::lround(screen->physicalSize().width()));
  dc.VertSize = static_cast<int>(std::lround(screen->physicalSize().height()));
  dc.AspectX = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
  dc.AspectY = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
  dc.RasterDisplay = true;
  return dc;
}

std::unique_ptr<TScaler> CreateDeviceScaler(const TDeviceCaps& DC, bool WithAspect,
                                            double AspectPercent) {
  auto scaler = std::make_unique<TScaler>();
  SetDeviceRatio(*scaler, DC, WithAspect, AspectPercent, false);
  // Must follow SetDeviceRatio, since it is the finished ratio that is kept as the original.
  scaler->StoreOrg();
  return scaler;
}

void UpdateDeviceScaler(TScaler* Scaler, const TDeviceCaps& DC, bool WithAspect,
                        double AspectPercent) {
  if (Scaler) SetDeviceRatio(*Scaler, DC, WithAspect, AspectPercent, true);
}

QString LastZoomKey(const QString& FormSymbol) { return QStringLiteral("LDS_") + FormSymbol; }

void TSelectList::Clear() {
  FCaption.clear();
  FDefaultIndex = 0;
  FList.clear();
}

QString FirstExistingFile(const QStringList& Files) {
  // The order of the list is the priority, and a folder bearing a listed name is passed over.
  for (const QString& file : Files)
    if (QFileInfo(file).isFile()) return file;
  return QString();
}

// Appends to List without clearing it, so entries already there count towards the limit. In
// "5..3,9" the first dot ends 5, which is held as the range start; the comma ends 3 and lists 5,
// 4, 3; the end of the text lists 9.
void ExpandNumberList(const QString& Text, QStringList& List) {
  const int n = Text.size();
  QString digits;
  int rangeStart = -1;  // none pending
  auto nextTwoAreDots = [&](int i) {
    return i + 2 < n + 1 && i + 1 < n && Text[i] == u'.' && Text[i + 1] == u'.';
  };
  // The extra turn at i == n acts as a closing separator, without which the last number would be
  // lost.
  for (int i = 0; i <= n; ++i) {
    const QChar c = i < n ? Text[i] : QChar();
    if (c == u' ') continue;
    if (i < n && c.isDigit() && c.unicode() < 128) {
      // Digits after the fifth are dropped, so "123456" reads as 12345 and the conversion below
      // cannot overflow.
      if (digits.size() < 5) digits += c;
      continue;
    }
    // Keeps the low 16 bits: 70000 becomes 4464. No digits give 0, which means no number here.
    const int number = static_cast<std::uint16_t>(digits.toUInt());
    digits.clear();
    if (rangeStart >= 0 && number != 0) {
      const int step = number >= rangeStart ? 1 : -1;
      // The test for the end comes after the append, so the loop serves both directions and "4..4"
      // lists 4 once.
      for (int k = rangeStart;; k += step) {
        if (List.size() >= kMaxNumberListSize) return;
        List.append(QString::number(k));
        if (k == number) break;
      }
      rangeStart = -1;
    } else if (number != 0 && !nextTwoAreDots(i)) {
      if (List.size() >= kMaxNumberListSize) return;
      List.append(QString::number(number));
    }
    if (nextTwoAreDots(i)) {
      rangeStart = number;
      // Steps over the second dot, which would otherwise be taken as a separator of its own.
      ++i;
    }
  }
}

QString PadLeftZeros(const QString& Text, int Len) {
  // Text that is already long enough is returned whole, never cut: "7" to length 3 is "007", while
  // "1234" stays.
  return Text.size() >= Len ? Text : QString(Len - Text.size(), u'0') + Text;
}

QString ReplaceAll(const QString& Text, const QString& Old, const QString& New) {
  if (Old.isEmpty()) return Text;
  QString result;
  int from = 0;
  for (int at = Text.indexOf(Old); at >= 0; at = Text.indexOf(Old, from)) {
    result += Text.mid(from, at - from) + New;
    from = at + Old.size();
  }
  return result + Text.mid(from);
}

void ShowNotYetAvailable() {
  AppMessageBox(QStringLiteral("W tej wersji programu tekst jest jeszcze niedostępny. \n"
                               "Sprawdź czy jest dostępna aktualizacja programu - menu "
                               "\"Pomoc / Program w internecie / Aktualizuj program\"."),
                QStringLiteral("UWAGA !"), MB_OK | MB_ICONINFORMATION);
}

QString DocumentVersionText() {
  return ProductName() + QStringLiteral(" wersja późniejsza od 1.0.0.0");
}

bool IsAcceptedProductCode(const QString& Code) {
  for (const QString& accepted : {QStringLiteral("VAXO2018NG"), QStringLiteral("VAXO2018NG_2_0")})
    if (SameText(Code, accepted)) return true;
  return false;
}

}  // namespace app
