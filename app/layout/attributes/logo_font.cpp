#include "app/layout/attributes/logo_font.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontDatabase>

#include "app/framework/util/resources/resource_lookup.h"

namespace app {

namespace {

int gLogoFontId = -1;
bool gLogoFontTried = false;

void RemoveLogoFont() {
  if (gLogoFontId >= 0) QFontDatabase::removeApplicationFont(gLogoFontId);
  gLogoFontId = -1;
  gLogoFontTried = false;
}

}  // namespace

bool Plexo2RegisterLogoFont() {
  if (gLogoFontTried) return gLogoFontId >= 0;
  gLogoFontTried = true;
  QByteArray data;
  QBuffer stream(&data);
  stream.open(QIODevice::WriteOnly);
  if (!LoadResourceToStream(ResourceNameOf(kLogoFontResource), stream)) return false;
  stream.close();
  gLogoFontId = QFontDatabase::addApplicationFontFromData(data);
  if (gLogoFontId >= 0 && QCoreApplication::instance()) qAddPostRoutine(RemoveLogoFont);
  return gLogoFontId >= 0;
}

}  // namespace app
