#pragma once
// Reading a saved document file of returns without the program: every form
// block becomes a "FORM" element (attachments under their main form) with one
// "FIELD" per stored position, and the file's settlement kind is reported.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/transfer/errors/library_errors.h"
#include "shared/module_export.h"

namespace calc {

// The whole work of the export. Returns true when the whole file was read;
// otherwise `errorText` says why and `xml` holds what was built up to the
// failure (nothing when the file could not be opened). `kind` is 1 unless the
// file says otherwise. Never throws.
bool ReadSavedReturnToXml(const std::string& fileName, std::uint8_t& kind, std::string& xml,
                          std::string& errorText) noexcept;

}  // namespace calc

// The export of the 2018 library (the 2017 library does not have it), by the
// rules of library_errors.h: kVaxoOk when the whole file was read, else
// kVaxoFailed with the reason as the library's last error. Unlike other
// results, Kind and the XML text are written on failure too: the XML then
// holds what was read up to the failure.
VAXO_EXPORT VaxoResult ReadNGFile(const char* FileName, std::uint8_t* Kind, char* Xml,
                                  std::size_t Capacity, std::size_t* Length) noexcept;
using ReadNGFileFunc = VaxoResult (*)(const char* FileName, std::uint8_t* Kind, char* Xml,
                                      std::size_t Capacity, std::size_t* Length);
