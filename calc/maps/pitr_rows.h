/*
 * Supplies two compile-time tables, one of path aliases and one of rows that tie form positions
 * and tick boxes to fields of the data model. They are data only and run nothing: a map is built
 * from them together with a root that goes before the paths, as "PITZ." does for the PIT/Z rows.
 * The row paths are therefore relative and must start below the root. Both tables are inline, so
 * all sources that include the header share one copy, and an edit to a row reaches each form built
 * on it.
 */
#pragma once
// The rows of PIT-R: the same bindings in both of its 2018 versions and in
// the 2017 form, each library running them under its own roots.
#include "calc/maps/transfer_map.h"

namespace calc::wiersze {

// The pattern concerns the path parts that the rows spell with the prefix PITR_: the monthly
// array, the four amounts below it and the total in position 60. Parts such as DaneIdentOsFiz or
// RokPodatkowy lack the prefix, so it does not match them. A new row whose field follows the PITR_
// spelling comes under this one entry and needs no alias of its own.
inline constexpr TAliasSciezki kAliasyMapyPITR[] = {
    {"PITR_*", "T*"},
};

// The last part of a path names the kind of value: Rok, Tekst, Data, Kwota or Logiczny. Month m,
// counted from 1, takes four positions from 12 + 4 * (m - 1), in the order paid, two art. 21
// exemptions, amount left after them. Month 3 gives 12 + 8 = 20, so positions 20 to 23; month 12
// runs from 56 to 59, and the total follows at 60. Keep index and number in step, or an amount
// lands in another month. The tick boxes have symbols of their own outside this numbering, and
// positions 1 to 3, 5 and 6 have no row.
inline constexpr TWierszMapy kWierszeMapyPITR[] = {
    Pozycja(4, "RokPodatkowy.Rok"),
    Pozycja(7, "NazwaOpisPlatnika.Tekst"),
    KratkaZPodpisem("201_1", "skr.8/1", "DaneIdentOsFiz.SkreslenieNIP.Logiczny"),
    KratkaZPodpisem("202_2", "skr.8/2", "DaneIdentOsFiz.SkresleniePESEL.Logiczny"),
    Pozycja(8, "DaneIdentOsFiz.IdPESELLubNIP.Tekst"),
    Pozycja(9, "DaneIdentOsFiz.Nazwisko.Tekst"),
    Pozycja(10, "DaneIdentOsFiz.Imie.Tekst"),
    Pozycja(11, "DaneIdentOsFiz.DataUrodzenia.Data"),
    Pozycja(12, "PITR_InforKwWyplMiesiacami[1].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(13, "PITR_InforKwWyplMiesiacami[1].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(14, "PITR_InforKwWyplMiesiacami[1].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(15, "PITR_InforKwWyplMiesiacami[1].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(16, "PITR_InforKwWyplMiesiacami[2].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(17, "PITR_InforKwWyplMiesiacami[2].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(18, "PITR_InforKwWyplMiesiacami[2].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(19, "PITR_InforKwWyplMiesiacami[2].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(20, "PITR_InforKwWyplMiesiacami[3].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(21, "PITR_InforKwWyplMiesiacami[3].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(22, "PITR_InforKwWyplMiesiacami[3].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(23, "PITR_InforKwWyplMiesiacami[3].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(24, "PITR_InforKwWyplMiesiacami[4].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(25, "PITR_InforKwWyplMiesiacami[4].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(26, "PITR_InforKwWyplMiesiacami[4].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(27, "PITR_InforKwWyplMiesiacami[4].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(28, "PITR_InforKwWyplMiesiacami[5].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(29, "PITR_InforKwWyplMiesiacami[5].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(30, "PITR_InforKwWyplMiesiacami[5].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(31, "PITR_InforKwWyplMiesiacami[5].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(32, "PITR_InforKwWyplMiesiacami[6].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(33, "PITR_InforKwWyplMiesiacami[6].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(34, "PITR_InforKwWyplMiesiacami[6].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(35, "PITR_InforKwWyplMiesiacami[6].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(36, "PITR_InforKwWyplMiesiacami[7].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(37, "PITR_InforKwWyplMiesiacami[7].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(38, "PITR_InforKwWyplMiesiacami[7].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(39, "PITR_InforKwWyplMiesiacami[7].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(40, "PITR_InforKwWyplMiesiacami[8].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(41, "PITR_InforKwWyplMiesiacami[8].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(42, "PITR_InforKwWyplMiesiacami[8].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(43, "PITR_InforKwWyplMiesiacami[8].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(44, "PITR_InforKwWyplMiesiacami[9].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(45, "PITR_InforKwWyplMiesiacami[9].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(46, "PITR_InforKwWyplMiesiacami[9].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(47, "PITR_InforKwWyplMiesiacami[9].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(48, "PITR_InforKwWyplMiesiacami[10].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(49, "PITR_InforKwWyplMiesiacami[10].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(50, "PITR_InforKwWyplMiesiacami[10].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(51, "PITR_InforKwWyplMiesiacami[10].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(52, "PITR_InforKwWyplMiesiacami[11].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(53, "PITR_InforKwWyplMiesiacami[11].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(54, "PITR_InforKwWyplMiesiacami[11].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(55, "PITR_InforKwWyplMiesiacami[11].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(56, "PITR_InforKwWyplMiesiacami[12].PITR_KwWyplaconaKraj.Kwota"),
    Pozycja(57, "PITR_InforKwWyplMiesiacami[12].PITR_KwWolnaArt21Ust1Pkt16LitBKraj.Kwota"),
    Pozycja(58, "PITR_InforKwWyplMiesiacami[12].PITR_KwWolnaArt21Ust1Pkt17Kraj.Kwota"),
    Pozycja(59, "PITR_InforKwWyplMiesiacami[12].PITR_KwPoOdliczKwWolnychKraj.Kwota"),
    Pozycja(60, "PITR_RazemKwPoOdliczKwWolnychKraj.Kwota"),
};

}  // namespace calc::wiersze
