/*
 * Constant tables that give the library's datasets their fields, parameters, queries and filters;
 * the data module passes them to its components when it is constructed. The process log gets its
 * rows through a named provider, while the geographic lists carry their own SQL. Three of those
 * lists read the same table, gn_divip, and tell its levels apart by which codes are zero.
 */
#pragma once

#include "host/packages/data_access.h"

// The stored designs of the library's datasets.

namespace torvix::library_design {

inline constexpr auto kRequired = FieldKind::Required;

// clang-format off
inline constexpr FieldDef kLogFields[] = {
    {"ACT_USUA", ftString,    8, nullptr, kRequired},
    {"ACT_HORA", ftDateTime,  0, nullptr, kRequired},
    {"ACT_ESTA", ftFixedChar, 1, nullptr, kRequired},
    {"COD_EMPR", ftSmallint,  0, nullptr, kRequired},
    {"RMT_LOGP", ftInteger,   0, nullptr, kRequired},
    {"COD_USUA", ftFixedChar, 8, nullptr, kRequired},
    {"COD_PROG", ftFixedChar, 8, nullptr, kRequired},
    {"FEC_PROC", ftDateTime,  0, nullptr, kRequired},
    {"RMT_ERRO", ftInteger,   0, nullptr, FieldKind::AutoIncrement},
    {"RMT_THRD", ftInteger,   0, nullptr, kRequired},
    {"TXT_ERRO", ftMemo},
};
inline constexpr FieldDef kProgramFields[] = {{"COD_PROG", ftFixedChar, 8}};
inline constexpr FieldDef kErrorListFields[] = {{"TXT_ERRO", ftString, 1024}};
inline constexpr FieldDef kErrorPacketFields[] = {{"TEX_EROR", ftMemo}};

// Requerying gives values by position, so the order here is part of the contract with the callers.
inline constexpr ParamDef kProcessLogParams[] = {
    {"PSM_COD_EMPR", ftSmallint}, {"PIN_RMT_LOGP", ftInteger}, {"PST_COD_PROG", ftString},
};
// The log's columns without the ACT_ ones and RMT_THRD. RMT_ERRO is a plain required field here,
// where the inserting datasets have it as auto-increment.
inline constexpr FieldDef kProcessLogFields[] = {
    {"COD_EMPR", ftSmallint,  0, nullptr, kRequired},
    {"RMT_LOGP", ftInteger,   0, nullptr, kRequired},
    {"COD_USUA", ftFixedChar, 8, nullptr, kRequired},
    {"COD_PROG", ftFixedChar, 8, nullptr, kRequired},
    {"FEC_PROC", ftDateTime,  0, nullptr, kRequired},
    {"RMT_ERRO", ftInteger,   0, nullptr, kRequired},
    {"TXT_ERRO", ftMemo},
};
inline constexpr ClientDataSetDesign kQryGnDloge = {
    .name = "QryGnDloge", .provider = "DtsPGnDloge", .params = kProcessLogParams, .fields = kProcessLogFields};

inline constexpr FieldDef kCountryFields[] = {
    {"cod_pais", ftSmallint, 0,  "Pais"},
    {"nom_pais", ftString,   40, "Nombre Pais"},
    {"abr_pais", ftString,   8},
    {"ind_pais", ftInteger},
    {"cod_mone", ftSmallint},
    {"act_usua", ftString,   8},
    {"act_hora", ftDateTime},
    {"act_esta", ftString,   1},
};
// The query fetches the whole table; it is the filter that hides a country with code 0.
inline constexpr ClientDataSetDesign kQryPais = {
    .name = "QryPais",
    .sql = "select * from gn_paise",
    .fields = kCountryFields,
    .filter = "cod_pais > 0"};

inline constexpr FieldDef kDepartmentFields[] = {
    {"cod_dpto", ftSmallint}, {"nom_mpio", ftString, 30, "Nombre Departamento"}, {"cod_pais", ftSmallint},
};
// A department is a row whose municipality code is 0, so its name stands in nom_mpio. The query
// lets department 0 through and the filter hides it.
inline constexpr ClientDataSetDesign kQryDpto = {
    .name = "QryDpto",
    .sql = "select  cod_pais,cod_dpto,nom_mpio from gn_divip where  cod_mpio =  0",
    .fields = kDepartmentFields,
    .filter = "cod_dpto > 0"};

inline constexpr FieldDef kMunicipalityFields[] = {
    {"cod_pais", ftSmallint}, {"cod_dpto", ftSmallint}, {"cod_mpio", ftSmallint}, {"nom_mpio", ftString, 30},
};
// Locality 0 marks the municipality's own row; without that condition its localities would appear
// as municipalities too.
inline constexpr ClientDataSetDesign kQryMpio = {
    .name = "QryMpio",
    .sql = "select   cod_pais,cod_dpto,cod_mpio,nom_mpio from gn_divip where   cod_mpio  >  0 and cod_loca = 0",
    .fields = kMunicipalityFields,
    .filter = "cod_mpio > 0"};

// Declares no fields, unlike the other lists.
inline constexpr ClientDataSetDesign kQryLoca = {
    .name = "QryLoca",
    .sql = "select cod_pais,cod_dpto,cod_mpio,cod_loca,nom_mpio from gn_divip where cod_loca > 0",
    .filter = "cod_loca > 0"};
// clang-format on

}  // namespace torvix::library_design
