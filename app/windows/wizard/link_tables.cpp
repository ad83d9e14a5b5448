/*
 * Holds the link tables of the wizard pages as constant text and turns them into TLinkRow lists.
 * Two tables feed four pages: kJointRows serves the joint page, while kTaxpayerRows gives the
 * taxpayer's page, a reordered selection for the single parent and a doubled set for spouses
 * filing separately. FromDef does the conversion for all of them, and the block functions differ
 * in which rows they pick, in what order and with what changes. LinkRows chooses the block by
 * page; PageControlRows does the same but widens the single parent's page to the full taxpayer
 * table.
 */
#include "app/windows/wizard/link_tables.h"

#include <utility>

namespace app {
namespace {

// Says how a taxpayer row changes on the single parent's page. Only the last two values are
// tested, each dropping one exclusion list. Whether a row appears there at all is decided by
// kSingleParentOrder, so kNotSingle and kSingle act alike in the code, and a row moved onto or off
// that page needs both places changed to keep them in step.
enum TSingleParent { kNotSingle, kSingle, kSingleNotDisabled, kSingleNotSwitchedOff };

// One table row in plain text, converted by FromDef. An empty string means there is no such thing,
// and count must not be null, since its first character is read. Control names are stored without
// a person's suffix in the taxpayer table, because SeparateRow adds it; the joint table has its
// endings written out.
struct TLinkRowDef {
  const char* button;
  const char* symbol;
  const char* alias;
  const char* count;
  // The row's button is usable while at least one of these is active; an empty list asks for none.
  // In taxpayer row 14 any of four buttons will do.
  const char* mains;     // control names joined with ","
  const char* disabled;  // the same
  // Milder than the list above: only this row is marked as not enabled and the button stays
  // usable. Taxpayer row 28 is switched off while b_PIT36L is active, which leaves b_PITZ to row
  // 27.
  const char* switched;  // the same
  // Set for the first sixteen joint rows and for no taxpayer row. It does not depend on mains:
  // joint row 3 has both.
  bool main;
  TSingleParent single;
  // Replaces alias for the wife when spouses file separately, and is read only there. Taxpayer row
  // 1 can leave it empty because no group in SeparateBlock contains it.
  const char* wife_alias;
};

// The taxpayer's page; also the source of the single parent's rows and of
// both persons' rows when spouses file separately.
// clang-format off
const TLinkRowDef kTaxpayerRows[] = {
    {"b_PIT28DG", "P28_21", "P28_21", "", "", "", "", false, kNotSingle, ""},  // 1
    {"b_PIT28N", "P28_21", "P28_21", "", "", "", "", false, kSingle, "P28_21_M"},  // 2
    {"b_PIT36", "PIT36_26", "PIT36_26", "", "", "", "", false, kSingle, "PIT36_26_M"},  // 3
    {"b_PIT36L", "P36L_15", "P36L_15", "", "", "", "", false, kNotSingle, "P36L_15_M"},  // 4
    {"b_PITTP", "PITTP_2", "PITTP_2", "", "", "", "", false, kSingle, "PITTP_2_M"},  // 5
    {"b_PIT37", "PIT37_25", "PIT37_25", "", "", "", "", false, kSingle, "PIT37_25_M"},  // 6
    {"b_PIT38", "PIT38_13", "PIT38_13", "", "", "", "", false, kSingle, "PIT38_13_M"},  // 7
    {"b_PIT39", "PIT39_9", "PIT39_9", "", "", "", "", false, kSingle, "PIT39_9_M"},  // 8
    {"b_PIT16A", "PIT16A_9B", "PIT16A_9B", "", "", "", "", false, kNotSingle, "PIT16A_9B_M"},  // 9
    {"b_PIT19A", "PIT19A_8B", "PIT19A_8B", "", "", "", "", false, kNotSingle, "PIT19A_8B_M"},  // 10
    {"b_PITCFC", "PCFC_2", "PCFC_2_Z%n", "e_IlePITCFC", "", "", "", false, kSingle, "PCFC_2_M_Z%n"},  // 11
    {"b_ZAP3", "ZAP3_5", "ZAP3", "", "", "", "", false, kSingle, "ZAP3_MAL"},  // 12
    {"b_PITOP", "PITOP_1B", "PITOP", "", "", "", "", false, kSingle, "PITOP_mal"},  // 13
    {"b_PITD", "PITD_27", "PITD", "", "b_PIT28DG,b_PIT28N,b_PIT36,b_PIT37", "", "", false, kSingle, "PITD_M"},  // 14
    {"b_PIT2K", "PIT2K_8D", "PIT2K", "", "b_PITD", "", "", false, kSingle, "PIT2K_M"},  // 15
    {"b_PITO28", "PITO_23", "PITOP28_Z%n", "e_IlePITO28", "b_PIT28DG,b_PIT28N", "", "", false, kSingle, "PITOP28_MAL_Z%n"},  // 16
    {"b_PITO36", "PITO_23", "PITO_Z%n", "e_IlePITO36", "b_PIT36,b_PIT37", "", "", false, kSingle, "PITO_M_Z%n"},  // 17
    {"b_PIT28A", "P28A_18", "PIT28A_Z%n", "e_ilePIT28A", "b_PIT28DG,b_PIT28N", "", "", false, kSingle, "PIT28A_MAL_Z%n"},  // 18
    {"b_PIT28B", "P28B_15", "PIT28B_Z%n", "e_ilePIT28B", "b_PIT28DG", "", "", false, kSingle, "PIT28B_MAL_Z%n"},  // 19
    {"b_PITM", "PITM_7C", "PITM_Z%n", "e_IlePITM", "b_PIT36", "", "", false, kSingle, "PITM_M_Z%n"},  // 20
    {"b_PITZG", "PITZG_6", "PITZG_Z%n", "e_IlePITZG", "b_PIT36", "", "", false, kSingle, "PITZG_M_Z%n"},  // 21
    {"b_PITZG36L", "PITZG_6", "PITZG36L_Z%n", "e_IlePITZG36L", "b_PIT36L", "", "", false, kNotSingle, "PITZG36L_M_Z%n"},  // 22
    {"b_PITZG38", "PITZG_6", "PITZG38_Z%n", "e_IlePITZG38", "b_PIT38", "", "", false, kSingle, "PITZG38_M_Z%n"},  // 23
    {"b_PITZG39", "PITZG_6", "PITZG39_Z%n", "e_ilePITZG39", "b_PIT39", "", "", false, kSingle, "PITZG39_M_Z%n"},  // 24
    {"b_PITB36", "PITB_16", "PITB_Z%n", "e_ILEPITB", "b_PIT36", "b_PIT36L", "", false, kSingleNotDisabled, "PITB_M_Z%n"},  // 25
    {"b_PITB", "PITB_16", "PITB_Z%n", "e_ILEPITB", "b_PIT36L", "", "", false, kSingle, "PITB_M_Z%n"},  // 26
    {"b_PITZ", "PITZ_7", "PITZ", "", "b_PITB", "", "", false, kNotSingle, "PITZ_M"},  // 27
    {"b_PITZ", "PITZ_7", "PITZ", "", "b_PITB36", "", "b_PIT36L", false, kSingleNotSwitchedOff, "PITZ_M"},  // 28
    {"b_PITBR", "PITBR_3", "PITBR_Z%n", "e_IlePITBR", "b_PITB", "", "", false, kNotSingle, "PITBR_M_Z%n"},  // 29
    {"b_PITBR", "PITBR_3", "PITBR_Z%n", "e_IlePITBR", "b_PITB36", "", "b_PIT36L", false, kSingleNotSwitchedOff, "PITBR_M_Z%n"},  // 30
    {"b_PITDS36", "PITDS_3", "PITDS_Z%n", "e_IlePITDS", "b_PIT36", "b_PIT36L", "", false, kSingleNotDisabled, "PITDS_M_Z%n"},  // 31
    {"b_PITDS", "PITDS_3", "PITDS_Z%n", "e_IlePITDS", "b_PIT36L", "", "", false, kSingle, "PITDS_M_Z%n"},  // 32
    {"b_SSER", "SSER_5A", "SSER", "", "b_PIT36", "", "", false, kSingle, "SSER_MAL"},  // 33
    {"b_SSERA", "SERA_3A", "SERA_Z%n", "e_ileSSERA", "b_SSER", "", "", false, kSingle, "SERA_MAL_Z%n"},  // 34
    {"b_SSEA", "SSEA_2", "SSEA_Z%n", "e_IleSSEA", "b_SSER", "", "", false, kSingle, "SSEA_MAL_Z%n"},  // 35
    {"b_Prz", "USP%s_%s", "USPW", "", "b_PIT36,b_PIT37", "", "", false, kSingle, "USPW_M"},  // 36
    {"b_Prz", "USP%s_%s", "USPW_28", "", "b_PIT28DG,b_PIT28N", "", "", false, kSingle, "USPW_28_M"},  // 37
    {"b_Prz", "USP%s_%s", "USPW_36", "", "b_PIT36L", "", "", false, kNotSingle, "USPW_36L_M"},  // 38
    {"b_Prz", "USP%s_%s", "USPW_38", "", "b_PIT38", "", "", false, kSingle, "USPW_38_M"},  // 39
    {"b_Prz", "USP%s_%s", "USPW_39", "", "b_PIT39", "", "", false, kSingle, "USPW_39_M"},  // 40
    {"b_Prz", "USP%s_%s", "USPW_CFC_M%N", "", "b_PITCFC", "", "", false, kSingle, "USPW_CFC_M_M%N"},  // 41
    {"b_UPOA", "UPOA_4", "UPOA", "", "b_PIT36,b_PIT37", "", "", false, kSingle, "UPOA_M"},  // 42
    {"b_UPOA", "UPOA_4", "UPOA_P28", "", "b_PIT28DG,b_PIT28N", "", "", false, kNotSingle, "UPOA_P28_M"},  // 43
    {"b_UPOA", "UPOA_4", "UPOA_P36L", "", "b_PIT36L", "", "", false, kNotSingle, "UPOA_P36L_M"},  // 44
    {"b_UPOA", "UPOA_4", "UPOA_P38", "", "b_PIT38", "", "", false, kSingle, "UPOA_P38_M"},  // 45
    {"b_UPOA", "UPOA_4", "UPOA_P39", "", "b_PIT39", "", "", false, kSingle, "UPOA_P39_M"},  // 46
    {"b_UPOA", "UPOA_4", "UPOA_P16A", "", "b_PIT16A", "", "", false, kNotSingle, "UPOA_P16A_M"},  // 47
    {"b_UPOA", "UPOA_4", "UPOA_P19A", "", "b_PIT19A", "", "", false, kNotSingle, "UPOA_P19A_M"},  // 48
    {"b_UPOA", "UPOA_4", "UPOA_ZAP3", "", "b_ZAP3", "", "", false, kSingle, "UPOA_ZAP3_M"},  // 49
    {"b_UPOA", "UPOA_4", "UPOA_PITOP", "", "b_PITOP", "", "", false, kSingle, "UPOA_PITOP_M"},  // 50
    {"b_UPOA", "UPOA_4", "UPOA_PITTP", "", "b_PITTP", "", "", false, kSingle, "UPOA_PITTP_M"},  // 51
    {"b_UPOA", "UPOA_4", "UPOA_ZAP3_M%N", "", "b_PITCFC", "", "", false, kSingle, "UPOA_ZAP3_M_M%N"},  // 52
    {"b_ORDZU_PIT16A", "ORZU_2B", "ORDZUPIT16A", "", "b_PIT16A", "", "", false, kNotSingle, "ORDZUPIT16A_M"},  // 53
    {"b_ORDZU_PIT19A", "ORZU_2B", "ORDZUPIT19A", "", "b_PIT19A", "", "", false, kNotSingle, "ORDZUPIT19A_M"},  // 54
    {"b_ORDZU_PIT28", "ORZU_2B", "ORDZUPIT28", "", "b_PIT28DG", "", "", false, kNotSingle, "ORDZUPIT28_M"},  // 55
    {"b_ORDZU_PIT36", "ORZU_2B", "ORDZUPIT36", "", "b_PIT36", "", "", false, kSingle, "ORDZUPIT36_M"},  // 56
    {"b_ORDZU_PIT36L", "ORZU_2B", "ORDZUPIT36L", "", "b_PIT36L", "", "", false, kNotSingle, "ORDZUPIT36L_M"},  // 57
    {"b_ORDZU_PIT37", "ORZU_2B", "ORDZUPIT37", "", "b_PIT37", "", "", false, kSingle, "ORDZUPIT37_M"},  // 58
    {"b_ORDZU_PIT38", "ORZU_2B", "ORDZUPIT38", "", "b_PIT38", "", "", false, kSingle, "ORDZUPIT38_M"},  // 59
    {"b_ORDZU_PIT39", "ORZU_2B", "ORDZUPIT39", "", "b_PIT39", "", "", false, kSingle, "ORDZUPIT39_M"},  // 60
    {"b_ORDZU_PITCFC", "ORZU_2B", "ORDZUPITTP_M%N", "", "b_PITCFC", "", "", false, kSingle, "ORDZUPITTP_M_M%N"},  // 61
    {"b_ORDZU_PITTP", "ORZU_2B", "ORDZUPITTP_M%N", "", "b_PITTP", "", "", false, kSingle, "ORDZUPITTP_M_M%N"},  // 62
    {"b_SPRMT_PIT28", "SPROF_1", "SPROFPIT28_Z1", "", "b_PIT28DG", "", "", false, kNotSingle, "SPROFPIT28_M_Z1"},  // 63
    {"b_SPRMT_PIT36", "SPROF_1", "SPROFPIT36_Z1", "", "b_PIT36", "", "", false, kSingle, "SPROFPIT36_M_Z1"},  // 64
    {"b_SPRMT_PIT36L", "SPROF_1", "SPROFPIT36L_Z1", "", "b_PIT36L", "", "", false, kNotSingle, "SPROFPIT36L_M_Z1"},  // 65
    {"b_PITMIT_PIT36", "PITMIT_1", "PITMITPIT36_Z1", "", "b_PIT36", "", "", false, kSingle, "PITMITPIT36_M_Z1"},  // 66
    {"b_PITMIT_PIT36L", "PITMIT_1", "PITMITPIT36L_Z1", "", "b_PIT36L", "", "", false, kNotSingle, "PITMITPIT36L_M_Z1"},  // 67
};
// The joint page's rows, used whole and in this order. Names are complete here, and many rows come
// in pairs ending in _p and _m with an alias for each: rows 11 and 12 give "PCFC_2_Z%n" and
// "PCFC_2_M_Z%n", which keeps the two apart in a search by alias. Annexes stand below the rows of
// the buttons they depend on, as row 56 does below row 54, so main forms come first when rows are
// taken in order. The numbers at the line ends are not used by the code.
const TLinkRowDef kJointRows[] = {
    {"b_PIT36_w", "PIT36_26", "PIT36_26", "", "", "", "", true, kNotSingle, ""},  // 1
    {"b_PIT37_w", "PIT37_25", "PIT37_25", "", "", "", "", true, kNotSingle, ""},  // 2
    {"b_PIT28N_p", "P28_21", "P28_21", "", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 3
    {"b_PIT28N_m", "P28_21", "P28_21_M", "", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 4
    {"b_PIT38_p", "PIT38_13", "PIT38_13", "", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 5
    {"b_PIT38_m", "PIT38_13", "PIT38_13_M", "", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 6
    {"b_PIT39_p", "PIT39_9", "PIT39_9", "", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 7
    {"b_PIT39_m", "PIT39_9", "PIT39_9_M", "", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 8
    {"b_PITTP_p", "PITTP_2", "PITTP_2", "", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 9
    {"b_PITTP_m", "PITTP_2", "PITTP_2_M", "", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 10
    {"b_PITCFC_p", "PCFC_2", "PCFC_2_Z%n", "e_ilePITCFC_p", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 11
    {"b_PITCFC_m", "PCFC_2", "PCFC_2_M_Z%n", "e_ilePITCFC_m", "b_PIT36_w,b_PIT37_w", "", "", true, kNotSingle, ""},  // 12
    {"b_ZAP3_p", "ZAP3_5", "ZAP3", "", "", "", "", true, kNotSingle, ""},  // 13
    {"b_ZAP3_m", "ZAP3_5", "ZAP3_MAL", "", "", "", "", true, kNotSingle, ""},  // 14
    {"b_PITOP_p", "PITOP_1B", "PITOP", "", "", "", "", true, kNotSingle, ""},  // 15
    {"b_PITOP_m", "PITOP_1B", "PITOP_mal", "", "", "", "", true, kNotSingle, ""},  // 16
    {"b_PITD_w", "PITD_27", "PITD", "", "b_PIT36_w,b_PIT37_w,b_PIT28N_p,b_PIT28N_m", "", "", false, kNotSingle, ""},  // 17
    {"b_PIT2K_w", "PIT2K_8D", "PIT2K", "", "b_PITD_w", "", "", false, kNotSingle, ""},  // 18
    {"b_PITO_w", "PITO_23", "PITO_Z%n", "e_IlePITO_w", "b_PIT36_w,b_PIT37_w", "", "", false, kNotSingle, ""},  // 19
    {"b_PITO28_wp", "PITO_23", "PITOP28_Z%n", "e_IlePITO28_wp", "b_PIT28N_p", "", "", false, kNotSingle, ""},  // 20
    {"b_PITO28_wm", "PITO_23", "PITOP28_MAL_Z%n", "e_IlePITO28_wm", "b_PIT28N_m", "", "", false, kNotSingle, ""},  // 21
    {"b_Prz_w", "USP%s_%s", "USPW", "", "b_PIT36_w,b_PIT37_w", "", "", false, kNotSingle, ""},  // 22
    {"b_Prz_w", "USP%s_%s", "USPW_38", "", "b_PIT38_p", "", "", false, kNotSingle, ""},  // 23
    {"b_Prz_w", "USP%s_%s", "USPW_38_M", "", "b_PIT38_m", "", "", false, kNotSingle, ""},  // 24
    {"b_Prz_w", "USP%s_%s", "USPW_39", "", "b_PIT39_p", "", "", false, kNotSingle, ""},  // 25
    {"b_Prz_w", "USP%s_%s", "USPW_39_M", "", "b_PIT39_m", "", "", false, kNotSingle, ""},  // 26
    {"b_Prz_w", "USP%s_%s", "USPW_28", "", "b_PIT28N_p", "", "", false, kNotSingle, ""},  // 27
    {"b_Prz_w", "USP%s_%s", "USPW_28_M", "", "b_PIT28N_m", "", "", false, kNotSingle, ""},  // 28
    {"b_Prz_w", "USP%s_%s", "USPW_CFC_M%N", "", "b_PITCFC_p", "", "", false, kNotSingle, ""},  // 29
    {"b_Prz_w", "USP%s_%s", "USPW_CFC_M_M%N", "", "b_PITCFC_m", "", "", false, kNotSingle, ""},  // 30
    {"b_UPOA_w", "UPOA_4", "UPOA", "", "b_PIT36_w,b_PIT37_w", "", "", false, kNotSingle, ""},  // 31
    {"b_UPOA_w", "UPOA_4", "UPOA_P38", "", "b_PIT38_p", "", "", false, kNotSingle, ""},  // 32
    {"b_UPOA_w", "UPOA_4", "UPOA_P38_M", "", "b_PIT38_m", "", "", false, kNotSingle, ""},  // 33
    {"b_UPOA_w", "UPOA_4", "UPOA_P39", "", "b_PIT39_p", "", "", false, kNotSingle, ""},  // 34
    {"b_UPOA_w", "UPOA_4", "UPOA_P39_M", "", "b_PIT39_m", "", "", false, kNotSingle, ""},  // 35
    {"b_UPOA_w", "UPOA_4", "UPOA_P28", "", "b_PIT28N_p", "", "", false, kNotSingle, ""},  // 36
    {"b_UPOA_w", "UPOA_4", "UPOA_P28_M", "", "b_PIT28N_m", "", "", false, kNotSingle, ""},  // 37
    {"b_UPOA_w", "UPOA_4", "UPOA_ZAP3", "", "b_ZAP3_p", "", "", false, kNotSingle, ""},  // 38
    {"b_UPOA_w", "UPOA_4", "UPOA_ZAP3_M", "", "b_ZAP3_m", "", "", false, kNotSingle, ""},  // 39
    {"b_UPOA_w", "UPOA_4", "UPOA_PITOP", "", "b_PITOP_p", "", "", false, kNotSingle, ""},  // 40
    {"b_UPOA_w", "UPOA_4", "UPOA_PITOP_M", "", "b_PITOP_m", "", "", false, kNotSingle, ""},  // 41
    {"b_UPOA_w", "UPOA_4", "UPOA_ZAP3_M%N", "", "b_PITCFC_p", "", "", false, kNotSingle, ""},  // 42
    {"b_UPOA_w", "UPOA_4", "UPOA_ZAP3_M_M%N", "", "b_PITCFC_m", "", "", false, kNotSingle, ""},  // 43
    {"b_UPOA_w", "UPOA_4", "UPOA_PITTP", "", "b_PITTP_p", "", "", false, kNotSingle, ""},  // 44
    {"b_UPOA_w", "UPOA_4", "UPOA_PITTP_M", "", "b_PITTP_m", "", "", false, kNotSingle, ""},  // 45
    {"b_PITM_p", "PITM_7C", "PITM_Z%n", "e_IlePITM_p", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 46
    {"b_PITM_m", "PITM_7C", "PITM_M_Z%n", "e_IlePITM_m", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 47
    {"b_PITZG_p", "PITZG_6", "PITZG_Z%n", "e_IlePITZG_p", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 48
    {"b_PITZG_m", "PITZG_6", "PITZG_M_Z%n", "e_IlePITZG_m", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 49
    {"b_PITZG38_p", "PITZG_6", "PITZG38_Z%n", "e_IlePITZG38_p", "b_PIT38_p", "", "", false, kNotSingle, ""},  // 50
    {"b_PITZG38_m", "PITZG_6", "PITZG38_M_Z%n", "e_IlePITZG38_m", "b_PIT38_m", "", "", false, kNotSingle, ""},  // 51
    {"b_PITZG39_p", "PITZG_6", "PITZG39_Z%n", "e_IlePITZG39_p", "b_PIT39_p", "", "", false, kNotSingle, ""},  // 52
    {"b_PITZG39_m", "PITZG_6", "PITZG39_M_Z%n", "e_IlePITZG39_m", "b_PIT39_m", "", "", false, kNotSingle, ""},  // 53
    {"b_PITB_p", "PITB_16", "PITB_Z%n", "e_ILEPITB_p", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 54
    {"b_PITB_m", "PITB_16", "PITB_M_Z%n", "e_ILEPITB_m", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 55
    {"b_PITZ_p", "PITZ_7", "PITZ", "", "b_PITB_p", "", "", false, kNotSingle, ""},  // 56
    {"b_PITZ_m", "PITZ_7", "PITZ_M", "", "b_PITB_m", "", "", false, kNotSingle, ""},  // 57
    {"b_PITBR_p", "PITBR_3", "PITBR_Z%n", "e_IlePITBR_p", "b_PITB_p", "", "", false, kNotSingle, ""},  // 58
    {"b_PITBR_m", "PITBR_3", "PITBR_M_Z%n", "e_IlePITBR_m", "b_PITB_m", "", "", false, kNotSingle, ""},  // 59
    {"b_PITDS_p", "PITDS_3", "PITDS_Z%n", "e_IlePITDS_p", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 60
    {"b_PITDS_m", "PITDS_3", "PITDS_M_Z%n", "e_ilePITDS_m", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 61
    {"b_SSER_p", "SSER_5A", "SSER", "", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 62
    {"b_SSER_m", "SSER_5A", "SSER_MAL", "", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 63
    {"b_SSERA_p", "SERA_3A", "SERA_Z%n", "e_ileSSERA_p", "b_SSER_p", "", "", false, kNotSingle, ""},  // 64
    {"b_SSERA_m", "SERA_3A", "SERA_MAL_Z%n", "e_ileSSERA_m", "b_SSER_m", "", "", false, kNotSingle, ""},  // 65
    {"b_SSEA_p", "SSEA_2", "SSEA_Z%n", "e_IleSSEA_p", "b_SSER_p", "", "", false, kNotSingle, ""},  // 66
    {"b_SSEA_m", "SSEA_2", "SSEA_MAL_Z%n", "e_IleSSEA_m", "b_SSER_m", "", "", false, kNotSingle, ""},  // 67
    {"b_PIT28A_p", "P28A_18", "PIT28A_Z%n", "e_ilePIT28A_p", "b_PIT28N_p", "", "", false, kNotSingle, ""},  // 68
    {"b_PIT28A_m", "P28A_18", "PIT28A_MAL_Z%n", "e_IlePIT28A_m", "b_PIT28N_m", "", "", false, kNotSingle, ""},  // 69
    {"b_UPL1", "UPL1_5", "UPL1", "", "b_PIT36_w,b_PIT37_w,b_PIT28N_p,b_PIT38_p,b_PIT39_p", "", "", false, kNotSingle, ""},  // 70
    {"b_ORDZU_PIT36_w", "ORZU_2B", "ORDZUPIT36", "", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 71
    {"b_ORDZU_PIT37_w", "ORZU_2B", "ORDZUPIT37", "", "b_PIT37_w", "", "", false, kNotSingle, ""},  // 72
    {"b_ORDZU_PIT28_p", "ORZU_2B", "ORDZUPIT28", "", "b_PIT28N_p", "", "", false, kNotSingle, ""},  // 73
    {"b_ORDZU_PIT28_m", "ORZU_2B", "ORDZUPIT28_M", "", "b_PIT28N_m", "", "", false, kNotSingle, ""},  // 74
    {"b_ORDZU_PIT38_p", "ORZU_2B", "ORDZUPIT38", "", "b_PIT38_p", "", "", false, kNotSingle, ""},  // 75
    {"b_ORDZU_PIT38_m", "ORZU_2B", "ORDZUPIT38_M", "", "b_PIT38_m", "", "", false, kNotSingle, ""},  // 76
    {"b_ORDZU_PIT39_p", "ORZU_2B", "ORDZUPIT39", "", "b_PIT39_p", "", "", false, kNotSingle, ""},  // 77
    {"b_ORDZU_PIT39_m", "ORZU_2B", "ORDZUPIT39_M", "", "b_PIT39_m", "", "", false, kNotSingle, ""},  // 78
    {"b_ORDZU_PITCFC_p", "ORZU_2B", "ORDZUPITTP_M%N", "", "b_PITCFC_p", "", "", false, kNotSingle, ""},  // 79
    {"b_ORDZU_PITCFC_m", "ORZU_2B", "ORDZUPITTP_M_M%N", "", "b_PITCFC_m", "", "", false, kNotSingle, ""},  // 80
    {"b_ORDZU_PITTP_p", "ORZU_2B", "ORDZUPITTP_M%N", "", "b_PITTP_p", "", "", false, kNotSingle, ""},  // 81
    {"b_ORDZU_PITTP_m", "ORZU_2B", "ORDZUPITTP_M_M%N", "", "b_PITTP_m", "", "", false, kNotSingle, ""},  // 82
    {"b_SPRMT_PIT36_p", "SPROF_1", "SPROFPIT36_Z1", "", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 83
    {"b_SPRMT_PIT36_m", "SPROF_1", "SPROFPIT36_M_Z1", "", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 84
    {"b_PITMIT_PIT36_p", "PITMIT_1", "PITMITPIT36_Z1", "", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 85
    {"b_PITMIT_PIT36_m", "PITMIT_1", "PITMITPIT36_M_Z1", "", "b_PIT36_w", "", "", false, kNotSingle, ""},  // 86
};
// clang-format on

// The single parent's rows: taxpayer rows (numbered from 1) in this order.
const int kSingleParentOrder[] = {3,  5,  6,  7,  8,  2,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                  21, 23, 24, 25, 26, 28, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40,
                                  41, 56, 58, 59, 60, 61, 62, 42, 45, 46, 49, 50, 52, 51, 64, 66};

QStringList Names(const char* list, const QString& suffix = QString()) {
  QStringList names;
  // An empty list must yield no names. Without SkipEmptyParts the split would give one empty part,
  // and with a suffix that would turn into a button called "_op".
  for (const QString& n : QString::fromLatin1(list).split(u',', Qt::SkipEmptyParts))
    names << n + suffix;
  return names;
}

// Copies one definition into a TLinkRow. The suffix goes on everything that names a control on the
// page, that is the button, the count field and the three lists, but not on symbol or alias, which
// name the form. single and wife_alias are not carried over; callers that need them read the
// definition.
TLinkRow FromDef(const TLinkRowDef& d, const QString& suffix = QString()) {
  TLinkRow row;
  row.Button = QString::fromLatin1(d.button) + suffix;
  row.Symbol = QString::fromLatin1(d.symbol);
  row.Alias = QString::fromLatin1(d.alias);
  // Tested first because an absent count field has to stay empty: adding the suffix blindly would
  // leave "_op", which looks like the name of a control. When present, "e_IlePITM" becomes
  // "e_IlePITM_op".
  if (*d.count != 0) row.CountField = QString::fromLatin1(d.count) + suffix;
  row.MainButtons = Names(d.mains, suffix);
  // The suffix keeps the exclusion within one person: for the husband's row 25 the list holds
  // b_PIT36L_op, so the wife's b_PIT36L_om does not affect it.
  row.ExcludeButtons = Names(d.disabled, suffix);
  row.ExcludeButtons2 = Names(d.switched, suffix);
  row.Main = d.main;
  return row;
}

// Takes the number at the end of a table line, so 1 is the first row and 67 the last; there is no
// range check. Inserting or removing a row shifts the later numbers, and then kSingleParentOrder,
// the groups in SeparateBlock, the tests for 19, 55 and 63 in SeparateRow and the test for 14 must
// be changed with it.
const TLinkRowDef& TaxpayerRow(int number) { return kTaxpayerRows[number - 1]; }

// All 67 rows, unchanged and in table order. Rows 25 and 26 both lead to "PITB_Z%n" by different
// buttons, b_PITB36 and b_PITB; row 25 is excluded by b_PIT36L, the very button row 26 depends on,
// so the two do not ask for the same alias at once.
std::vector<TLinkRow> TaxpayerBlock() {
  std::vector<TLinkRow> rows;
  for (const TLinkRowDef& d : kTaxpayerRows) rows.push_back(FromDef(d));
  return rows;
}

// Picks 48 of the 67 taxpayer rows, in the order of kSingleParentOrder: row 3 comes first and row
// 2 only sixth. Button names get no suffix, so they equal those of the taxpayer's page.
std::vector<TLinkRow> SingleParentBlock() {
  std::vector<TLinkRow> rows;
  for (int number : kSingleParentOrder) {
    const TLinkRowDef& d = TaxpayerRow(number);
    TLinkRow row = FromDef(d);
    // Rows 25 and 31 are excluded by b_PIT36L on the taxpayer's page. Its own row 4 is not among
    // the single parent's rows, so the exclusion is dropped and b_PIT36 alone decides.
    if (d.single == kSingleNotDisabled) row.ExcludeButtons.clear();
    // The same for rows 28 and 30, whose b_PIT36L stands in the switched list. The row is a copy,
    // so the shared table keeps its lists for the other pages.
    if (d.single == kSingleNotSwitchedOff) row.ExcludeButtons2.clear();
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<TLinkRow> JointBlock() {
  std::vector<TLinkRow> rows;
  for (const TLinkRowDef& d : kJointRows) rows.push_back(FromDef(d));
  return rows;
}

// One person's twin of a taxpayer row: the husband keeps the taxpayer's
// alias, the wife takes hers. The business PIT-28 is hidden on this page,
// so the lump-sum one serves the annexes of both.
TLinkRow SeparateRow(int number, bool wife) {
  const TLinkRowDef& d = TaxpayerRow(number);
  const QString suffix = wife ? QStringLiteral("_om") : QStringLiteral("_op");
  TLinkRow row = FromDef(d, suffix);
  // Replaced after the conversion, as FromDef takes the taxpayer's alias. Row 6 gives b_PIT37_op
  // with "PIT37_25" for the husband and b_PIT37_om with "PIT37_25_M" for the wife.
  if (wife) row.Alias = QString::fromLatin1(d.wife_alias);
  // Row 19 depends on b_PIT28DG alone in the table. That button's row 1 is in no group here, so
  // the annex needs b_PIT28N to hang on as well. Rows 16, 18, 37 and 43 need no such change, as
  // they list both already.
  if (number == 19) row.MainButtons = Names("b_PIT28DG,b_PIT28N", suffix);
  if (number == 55 || number == 63) row.MainButtons = Names("b_PIT28N", suffix);
  return row;
}

// A group such as {14, 15} gives the husband's 14 and 15, then the wife's 14 and 15; groups of one
// row alternate between the two. The groups cover rows 2 to 67 once each and leave out row 1, so
// the result has 132 rows, or 128 with separation, when the group starting at 14 is passed over
// for both. 52 stands before 51, as in the single parent's order.
std::vector<TLinkRow> SeparateBlock(bool separation) {
  // Groups of taxpayer row ranges: each group lists the husband's rows,
  // then the wife's.
  static const std::pair<int, int> kGroups[] = {
      {2, 13},  {14, 15}, {16, 16}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 24}, {25, 26},
      {27, 28}, {29, 30}, {31, 32}, {33, 33}, {34, 34}, {35, 35}, {36, 36}, {37, 37}, {38, 38},
      {39, 39}, {40, 40}, {41, 41}, {42, 42}, {43, 43}, {44, 44}, {45, 45}, {46, 46}, {47, 47},
      {48, 48}, {49, 49}, {50, 50}, {52, 52}, {51, 51}, {53, 62}, {63, 65}, {66, 67}};
  std::vector<TLinkRow> rows;
  for (const auto& [first, last] : kGroups) {
    // Housing deductions go on one spouse's return only: with separation
    // neither gets them here.
    if (separation && first == 14) continue;
    for (bool wife : {false, true})
      for (int n = first; n <= last; ++n) rows.push_back(SeparateRow(n, wife));
  }
  return rows;
}

}  // namespace

std::vector<TLinkRow> LinkRows(TWizardPageKind page, bool separation) {
  switch (page) {
    case TWizardPageKind::kPodatnik:
      return TaxpayerBlock();
    case TWizardPageKind::kSamotna:
      return SingleParentBlock();
    case TWizardPageKind::kMalzonkowieR:
      return JointBlock();
    case TWizardPageKind::kMalzonkowieO:
      return SeparateBlock(separation);
  }
  // Reached only with a value outside the four cases, and then the page simply has no rows. A new
  // page kind needs its own case above, or it ends up here.
  return {};
}

// Differs from LinkRows for the single parent's page: 67 rows in table order instead of 48, with
// the exclusion lists of rows 25, 28, 30 and 31 still in place. Use LinkRows where that page's own
// order and selection count.
std::vector<TLinkRow> PageControlRows(TWizardPageKind page) {
  // The single parent's page is a second taxpayer page.
  if (page == TWizardPageKind::kSamotna) return TaxpayerBlock();
  // False keeps rows 14 and 15 of both persons in the separate page's list, so their controls are
  // named whatever was chosen about separation.
  return LinkRows(page, false);
}

}  // namespace app
