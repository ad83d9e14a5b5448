#pragma once
// The kinds of forms the data-transfer interfaces speak of, and the small
// enumerations of their getters: whose form, which of the two scale returns,
// which US/PW page. Values are part of the boundary: never reorder them.
#include <cstdint>

namespace vaxo {

// The 38 kinds of forms of a return, in this order.
enum TVaxo : std::uint8_t {
  PIT16A = 0,
  PIT19A = 1,
  PIT28 = 2,
  PIT36 = 3,
  PIT36L = 4,
  PIT37 = 5,
  PIT38 = 6,
  PIT39 = 7,
  PITCFC = 8,
  PIT28A = 9,
  PIT28B = 10,
  PIT2K = 11,
  PITB = 12,
  PITBR = 13,
  PITD = 14,
  PITDS = 15,
  PITM = 16,
  PITO = 17,
  PITZ = 18,
  PITZG = 19,
  ORDZU = 20,
  SPRMT = 21,
  SSER = 22,
  SSERA = 23,
  SSEA = 24,
  PIT11 = 25,
  PITR = 26,
  PIT40A11A = 27,
  PIT8C = 28,
  UPOA = 29,
  USPW = 30,
  PITTP = 31,
  PITOP = 32,
  OSDP = 33,
  NIP7 = 34,
  NIP7IdZagr = 35,
  NIP7AdrDzial = 36,
  NIP7RachDzial = 37,
};
inline constexpr int kTVaxoCount = 38;

// The settlement kind of a return as the program names it.
enum TDataTransfer_RodzajRozliczenia : std::uint8_t {
  rrUndefined = 0,
  rrPodatnika = 1,                         // an individual taxpayer
  rrOsobySamotnieWychowujacejDziecko = 2,  // a single parent
  rrMalzonkowRazem = 3,                    // spouses filing jointly
  rrMalzonkowOsobno = 4,                   // spouses filing separately
};

// The person a form or an attachment list belongs to.
enum TKogoDanePIT : std::uint8_t {
  kogo_podatnika = 0,
  kogo_malzonka = 1,
};

// Which of the two scale returns a PIT-36/PIT-37 wrapper must be.
enum TPITSkalaRodzajPowiazan : std::uint8_t {
  rp_Default = 0,
  rp_PIT36 = 1,
  rp_PIT37 = 2,
};

// What a PIT-36/PIT-37 wrapper currently is.
enum TDataTransfer_CzymJestem : std::uint8_t {
  jestem_niewiem = 0,
  jestem_PIT36 = 1,
  jestem_PIT37 = 2,
};

// Which page of a US/PW payment order a getter asks for.
enum TUSPRodzajPowiazan : std::uint8_t {
  urpUspDefault = 0,
  urpUsp1 = 1,
  urpUsp2 = 2,
};

// Which page a US/PW wrapper currently is.
enum TDataTransfer_CzyJestem : std::uint8_t {
  jestem_niewim = 0,
  jestem_USPW1 = 1,
  jestem_USPW2 = 2,
};

}  // namespace vaxo
