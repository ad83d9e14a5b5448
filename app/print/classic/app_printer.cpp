#include "app/print/classic/app_printer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <cctype>
#include <cstring>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

namespace {

TAppPrinter::TPrinterSource& Source() {
  static TAppPrinter::TPrinterSource source;
  return source;
}

QStringList SystemPrinters() {
  if (Source()) return Source()();
  return QPrinterInfo::availablePrinterNames();
}

}  // namespace

TAppPrinter::TAppPrinter()
    : FBlock(DefaultBlock()), FDevice(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  FPrinters = SystemPrinters();
  const int def = FPrinters.indexOf(QPrinterInfo::defaultPrinterName());
  SetPrinterIndex(def >= 0 ? def : (FPrinters.isEmpty() ? -1 : 0));
}

TAppPrinter::~TAppPrinter() = default;

void TAppPrinter::SetPrinterSource(TPrinterSource source) { Source() = std::move(source); }

TDeviceModeBlock TAppPrinter::DefaultBlock() {
  TDeviceModeBlock block;
  block.dmSize = sizeof(TDeviceModeBlock);
  block.dmFields = 0x1FF;
  block.dmPaperSize = static_cast<std::int16_t>(QPageSize::A4);
  block.dmPaperWidth = 21000;
  block.dmPaperLength = 29700;
  block.dmPrintQuality = 1200;
  return block;
}

void TAppPrinter::Refresh() {
  const QString current = PrinterName();
  FPrinters = SystemPrinters();
  FIndex = FPrinters.indexOf(current);
  if (FIndex < 0) FOutputFileName.clear();
}

void TAppPrinter::SetPrinterIndex(int index) {
  FIndex = index >= 0 && index < FPrinters.size() ? index : -1;
  ResetDevMode();
}

void TAppPrinter::ResetDevMode() {
  const int copies = FBlock.dmCopies;
  const std::int16_t orientation = FBlock.dmOrientation;
  FBlock = DefaultBlock();
  // The orientation and copies are the program's, not the driver's: the
  // preview sets them again itself.
  FBlock.dmCopies = static_cast<std::int16_t>(copies);
  FBlock.dmOrientation = orientation;
  FBlock.dmDriverExtra = static_cast<std::uint16_t>(PrinterName().toUtf8().size());
  ApplyToDevice(*FDevice);
}

QByteArray TAppPrinter::DevMode() const {
  if (FIndex < 0) return {};
  QByteArray bytes(reinterpret_cast<const char*>(&FBlock), sizeof FBlock);
  return bytes + PrinterName().toUtf8();
}

void TAppPrinter::SetDevMode(const QByteArray& block) {
  // A block shorter than the public part is another program's or damaged:
  // nothing of it is trusted.
  if (FIndex < 0 || block.size() < static_cast<qsizetype>(sizeof(TDeviceModeBlock))) return;
  TDeviceModeBlock s;
  std::memcpy(&s, block.constData(), sizeof s);
  const TDeviceModeBlock& c = FBlock;
  const bool whole = s.dmSize + s.dmDriverExtra == block.size() &&
                     c.dmDriverVersion == s.dmDriverVersion && c.dmSpecVersion == s.dmSpecVersion &&
                     s.dmSize == c.dmSize && s.dmDriverExtra == c.dmDriverExtra &&
                     c.dmFields == s.dmFields;
  if (whole) {
    FBlock = s;
  } else {
    FBlock.dmOrientation = s.dmOrientation;
    FBlock.dmPaperSize = s.dmPaperSize;
    FBlock.dmPaperLength = s.dmPaperLength;
    FBlock.dmPaperWidth = s.dmPaperWidth;
    FBlock.dmCopies = s.dmCopies;
    FBlock.dmPrintQuality = s.dmPrintQuality;
    FBlock.dmColor = s.dmColor;
    FBlock.dmDuplex = s.dmDuplex;
    FBlock.dmCollate = s.dmCollate;
  }
  ApplyToDevice(*FDevice);
}

void TAppPrinter::SetOrientation(TPrinterOrientation value) {
  FBlock.dmOrientation = value == TPrinterOrientation::poLandscape ? 2 : 1;
  ApplyToDevice(*FDevice);
}

void TAppPrinter::SetCopies(int value) {
  FBlock.dmCopies = static_cast<std::int16_t>(value < 1 ? 1 : value);
  ApplyToDevice(*FDevice);
}

void TAppPrinter::ApplyToDevice(QPrinter& device) const {
  if (FIndex >= 0 && QPrinterInfo::availablePrinterNames().contains(PrinterName())) {
    device.setOutputFormat(QPrinter::NativeFormat);
    device.setPrinterName(PrinterName());
  } else {
    device.setOutputFormat(QPrinter::PdfFormat);
  }
  const auto id = static_cast<QPageSize::PageSizeId>(FBlock.dmPaperSize);
  if (id != QPageSize::Custom && id >= 0 && id <= QPageSize::LastPageSize)
    device.setPageSize(QPageSize(id));
  else if (FBlock.dmPaperWidth > 0 && FBlock.dmPaperLength > 0)
    device.setPageSize(QPageSize(QSizeF(FBlock.dmPaperWidth / 100.0, FBlock.dmPaperLength / 100.0),
                                 QPageSize::Millimeter));
  device.setPageOrientation(FBlock.dmOrientation == 2 ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
  device.setCopyCount(FBlock.dmCopies < 1 ? 1 : FBlock.dmCopies);
  device.setColorMode(FBlock.dmColor == 2 ? QPrinter::Color : QPrinter::GrayScale);
  device.setDuplex(FBlock.dmDuplex == 2   ? QPrinter::DuplexLongSide
                   : FBlock.dmDuplex == 3 ? QPrinter::DuplexShortSide
                                          : QPrinter::DuplexNone);
  device.setCollateCopies(FBlock.dmCollate != 0);
}

std::unique_ptr<QPrinter> TAppPrinter::NewJobDevice(const QString& output_file) const {
  auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  ApplyToDevice(*device);
  if (!output_file.isEmpty()) {
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(output_file);
  }
  return device;
}

TPrinterInfoContext::TPrinterInfoContext(const QPageLayout& layout, int resolution)
    : FWriter(&FSink) {
  // Kept open for the whole job, so each page's painter finds it ready.
  FSink.open(QIODevice::WriteOnly);
  FWriter.setResolution(resolution);
  FWriter.setPageLayout(layout);
}

std::unique_ptr<TPrinterInfoContext> TAppPrinter::NewInfoContext() const {
  QPrinter device(QPrinter::HighResolution);
  ApplyToDevice(device);
  return std::make_unique<TPrinterInfoContext>(device.pageLayout(), device.resolution());
}

bool TAppPrinter::SetupDialogExecute(QWidget* owner) {
  QPrintDialog dialog(FDevice.get(), owner);
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return false;
  const QPrinter& d = *FDevice;
  FIndex = FPrinters.indexOf(d.printerName());
  FOutputFileName = d.outputFormat() == QPrinter::PdfFormat ? d.outputFileName() : QString();
  FBlock.dmOrientation = d.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
  const QPageSize size = d.pageLayout().pageSize();
  FBlock.dmPaperSize = static_cast<std::int16_t>(size.id());
  const QSizeF mm = size.size(QPageSize::Millimeter);
  FBlock.dmPaperWidth = qRound(mm.width() * 100);
  FBlock.dmPaperLength = qRound(mm.height() * 100);
  FBlock.dmColor = d.colorMode() == QPrinter::Color ? 2 : 1;
  FBlock.dmDuplex = d.duplex() == QPrinter::DuplexLongSide    ? 2
                    : d.duplex() == QPrinter::DuplexShortSide ? 3
                                                              : 1;
  FBlock.dmCollate = d.collateCopies() ? 1 : 0;
  FBlock.dmDriverExtra = static_cast<std::uint16_t>(PrinterName().toUtf8().size());
  return true;
}

namespace {
TAppPrinter* current_printer = nullptr;
}

TAppPrinter& AppPrinter() {
  if (current_printer == nullptr) {
    current_printer = new TAppPrinter;
    // Its device must go before the application does.
    qAddPostRoutine([] {
      delete current_printer;
      current_printer = nullptr;
    });
  }
  return *current_printer;
}

QString DevModeToHex(const QByteArray& block) {
  return QString::fromLatin1(block.toHex().toUpper());
}

QByteArray DevModeFromHex(const QString& text) {
  QByteArray bytes(text.size() / 2, '\0');
  int n = 0;
  for (; n < bytes.size(); ++n) {
    const QChar hi = text[n * 2], lo = text[n * 2 + 1];
    if (!std::isxdigit(hi.toLatin1()) || !std::isxdigit(lo.toLatin1()) || hi.unicode() > 127 ||
        lo.unicode() > 127)
      break;
    bytes[n] = static_cast<char>(text.mid(n * 2, 2).toInt(nullptr, 16));
  }
  // The block is allocated at full length and zero-filled, as the stored
  // text's length asks, whatever the conversion reached.
  return bytes;
}

}  // namespace app
