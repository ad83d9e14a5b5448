#pragma once
// A paint device that records what is painted on it as an enhanced metafile
// (EMF): lines, polygons, rectangles, text runs and pictures, with the pens,
// brushes and fonts they need. Only that subset of the format is written;
// everything a form page draws falls in it. Coordinates are device pixels of
// a reference device of the given resolution.
#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <memory>

class QPaintEngine;

namespace app {

class TEmfPaintEngine;

class TEmfPaintDevice : public QPaintDevice {
 public:
  // Size in pixels of the reference device at Dpi dots per inch.
  TEmfPaintDevice(QSize Size, int Dpi);
  ~TEmfPaintDevice() override;
  TEmfPaintDevice(const TEmfPaintDevice&) = delete;
  TEmfPaintDevice& operator=(const TEmfPaintDevice&) = delete;

  QPaintEngine* paintEngine() const override;
  QSize Size() const { return FSize; }
  int Dpi() const { return FDpi; }
  // The whole file: header, the records painted so far and the end record.
  // Painting must have ended.
  QByteArray Data() const;
  // Writes Data() to the file; false when it cannot be written.
  bool Save(const QString& FileName) const;

 protected:
  int metric(PaintDeviceMetric Metric) const override;

 private:
  QSize FSize;
  int FDpi;
  std::unique_ptr<TEmfPaintEngine> FEngine;
};

}  // namespace app
