#pragma once
// Small services that the form views, the document window and the print
// window share: the scaler of a device, the settings key of a form's last
// zoom, the choice list of a field, number lists and text routines, the
// not-yet-available message and the checks of saved document files.
#include <QPaintDevice>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "app/layout/units/scaler.h"

namespace app {

// Files of the layouts and their drawing corrections.
inline constexpr char kDefinitionFileExt[] = ".PXDEF";
inline constexpr char kDocumentFileExt[] = ".PXDOC";
inline constexpr char kCorrectionFileExt[] = ".PXCOR";
inline constexpr char kDefinitionBackupExt[] = ".~PXDEF";
inline constexpr char kDocumentBackupExt[] = ".~PXDOC";
inline constexpr char kDefaultDocumentsFolderName[] = "Dokumenty Plexo";

// Vertical corrections of the screen and printer scalers in percent; the
// document window sets them from "AspectRatio" and "AspectRatioPrinter".
double& ScreenAspectPercent();
double& PrinterAspectPercent();
// The program file's name without folder and extension; the product name
// of the program, else the program name.
QString ProgramName();
QString ProductName();

// What a device tells of itself: size in millimetres and pixels, the
// relative width and height of a pixel, and whether it is a screen.
struct TDeviceCaps {
  int HorzSize = 0;  // mm
  int VertSize = 0;
  int HorzRes = 0;  // pixels
  int VertRes = 0;
  int AspectX = 0;
  int AspectY = 0;
  bool RasterDisplay = false;
};
TDeviceCaps DeviceCapsOf(const QPaintDevice& device);
// What the screen showing a widget tells of itself. A widget as a paint
// device reports its own size, which would make a page's scale follow the
// size of the panel showing it.
TDeviceCaps ScreenCapsOf(const QWidget& widget);

// A scaler from the form's 0.1 mm to the device's pixels, its vertical axis
// corrected by `AspectPercent` (0 counts as 100). Creation truncates the
// vertical denominator and keeps the ratio as the original; an update rounds
// it and keeps the original as it was.
std::unique_ptr<TScaler> CreateDeviceScaler(const TDeviceCaps& DC, bool WithAspect,
                                            double AspectPercent);
void UpdateDeviceScaler(TScaler* Scaler, const TDeviceCaps& DC, bool WithAspect,
                        double AspectPercent);

// The settings key under which the document window keeps a form's last zoom.
QString LastZoomKey(const QString& FormSymbol);

// The choice list offered for a field.
class TSelectList {
 public:
  void Clear();
  int DefaultIndex() const { return FDefaultIndex; }
  void SetDefaultIndex(int v) { FDefaultIndex = v; }
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& v) { FCaption = v; }
  const QStringList& List() const { return FList; }
  // Nil empties the list.
  void SetList(const QStringList* l) { FList = l ? *l : QStringList(); }

 private:
  int FDefaultIndex = 0;
  QString FCaption;
  QStringList FList;
};

inline std::uint16_t LoWordOf(std::uint32_t Value) { return Value & 0xFFFFu; }
inline std::uint16_t HiWordOf(std::uint32_t Value) { return Value >> 16; }

// The first name that exists as a file; empty when none.
QString FirstExistingFile(const QStringList& Files);
// Field-number lists of the definitions: "91..99", "5..3", "1,3"; blanks
// join digits ("1 2" is 12), numbers are 16-bit and 0 is left out. A list
// stops growing at kMaxNumberListSize entries: there are no more distinct
// numbers, and a damaged definition repeating wide ranges must not take
// all memory.
inline constexpr int kMaxNumberListSize = 65535;
void ExpandNumberList(const QString& Text, QStringList& List);
QString PadLeftZeros(const QString& Text, int Len);
// Left to right, inserted text not scanned again; an empty Old changes
// nothing.
QString ReplaceAll(const QString& Text, const QString& Old, const QString& New);

// Shown where a form module has no text for a help item yet.
void ShowNotYetAvailable();
// The product name, as written into saved documents for the program they
// are meant for.
QString DocumentVersionText();
// The product codes whose saved documents this program accepts.
bool IsAcceptedProductCode(const QString& Code);

}  // namespace app
