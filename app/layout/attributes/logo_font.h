#pragma once
// The program's own logo font, made available to this process only, from
// font data the program carries, the first time a layout asks for it.
#include <QString>
#include <cstdint>

namespace app {

// The character set a logical font takes when any will do.
inline constexpr std::uint8_t kDefaultCharset = 1;
// The face name under which layouts ask for the logo font.
inline const QString kLogoFontFaceName = QStringLiteral("ORVEX LOGO");
// The program resource that holds the font data.
inline const QString kLogoFontResource = QStringLiteral("ORVEXLOGO.TTF");

// Registers the font once per process; true when it is registered. Without
// its data the logo is drawn in the canvas's fallback family. The
// registration is dropped when the application object goes.
bool Plexo2RegisterLogoFont();

}  // namespace app
