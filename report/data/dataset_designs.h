/*
 * Describes the report's datasets as constant tables: a name, a provider and, where the design
 * holds one, a statement, with the parameters and fields that go with it. The contract list
 * supplies keys such as the employee, the contract and cod_gpro, by which the other queries can be
 * narrowed to one contract. Names tie the parts together: a parameter must match its placeholder
 * in the statement, and a field must match a selected column unless it is calculated. Some lists
 * serve two designs, so a change to one of them affects both.
 */
#pragma once

#include "host/packages/data_access.h"

// The stored designs of the report's datasets.

namespace torvix::report_design {

// clang-format off

// ---- The company ----

inline constexpr ParamDef kCompanyParams[] = {{"CODEMPR", ftSmallint}};

/// The payroll concept codes of health, pension, the solidarity fund and the subsistence fund.
inline constexpr FieldDef kConceptFields[] = {
    {"cod_salu", ftSmallint}, {"cod_pens", ftSmallint}, {"cod_fons", ftSmallint}, {"cod_cscg", ftSmallint},
};
// VerificarConceptos reads these four columns by name and raises an error for one that is null, so
// a column renamed here must be renamed there as well.
inline constexpr ClientDataSetDesign kQryParco = {
    "QryParco", "DtsPParco",
    "select cod_salu, cod_pens, cod_fons, cod_cscg\n"
    "from nm_parco\n"
    "where cod_empr = :CODEMPR",
    kCompanyParams, kConceptFields};

// The statement below selects with an asterisk, so the column names and types expected of nm_param
// are written only in this list. String fields carry their length; numbers and dates need none.
inline constexpr FieldDef kPayrollParameterFields[] = {
    {"cod_empr", ftSmallint}, {"sal_minl", ftFloat},     {"fec_vmin", ftDateTime}, {"sal_mina", ftFloat},
    {"min_inte", ftFloat},    {"sal_mine", ftFloat},     {"sal_maxe", ftFloat},    {"sub_tran", ftFloat},
    {"fec_vtra", ftDateTime}, {"sub_traa", ftFloat},     {"fec_cesa", ftDateTime}, {"dia_lvac", ftSmallint},
    {"dia_lpri", ftSmallint}, {"sal_mrtf", ftFloat},     {"sal_mviv", ftFloat},    {"por_medu", ftFloat},
    {"exe_tret", ftFloat},    {"tip_plan", ftString, 1}, {"niv_plan", ftSmallint}, {"emp_mefa", ftFloat},
    {"pat_mefa", ftFloat},    {"emp_pens", ftFloat},     {"pat_pens", ftFloat},    {"pen_espe", ftFloat},
    {"pen_alri", ftFloat},    {"pen_serp", ftFloat},     {"por_mvop", ftFloat},    {"emp_nums", ftFloat},
    {"emp_fonp", ftFloat},    {"fon_sygs", ftFloat},     {"fon_riep", ftFloat},    {"ibc_maxi", ftFloat},
    {"ibc_mini", ftFloat},    {"pro_cing", ftSmallint},  {"pro_cinn", ftSmallint}, {"pro_cces", ftSmallint},
    {"pro_cgas", ftSmallint}, {"pro_cpen", ftSmallint},  {"pro_cotg", ftSmallint}, {"pro_cotn", ftSmallint},
    {"pro_cret", ftSmallint}, {"emp_penp", ftFloat},     {"pat_penp", ftFloat},    {"emp_salp", ftFloat},
    {"pat_salp", ftFloat},    {"pro_ccsg", ftSmallint},  {"act_usua", ftString, 8}, {"act_hora", ftDateTime},
    {"act_esta", ftString, 1},
};
// Shares its parameter list with QryParco, so the placeholder has to keep the same name in both
// statements.
inline constexpr ClientDataSetDesign kQryNmParam = {
    "QryNmParam", "DtsPNmParam",
    "select * from nm_param\n"
    "where cod_empr = :CODEMPR",
    kCompanyParams, kPayrollParameterFields};

// The type is the three-letter text, such as EPS, and not the concept's letter.
inline constexpr ParamDef kEntityParams[] = {
    {"P_COD_EMPR", ftSmallint}, {"P_TIP_ENTI", ftString}, {"P_COD_ENTI", ftInteger},
};
// Finds one entity's name and NIT by company, type and code, among the rows with COD_SUCU 0. The
// type must equal the parameter and also be one of the three listed, so another type finds
// nothing. The same three stand in kConcepts; a concept added there needs its type added here too.
inline constexpr ClientDataSetDesign kQryCuent = {
    "QryCuent", "DtsPCuent",
    "SELECT  TIP_ENTI, COD_ENTI, NOM_ENTI, NIT_ENTI\n"
    "  FROM  NM_ENTID B\n"
    "WHERE  COD_EMPR  = :P_COD_EMPR\n"
    "     AND  COD_SUCU  = 0\n"
    "     AND  (TIP_ENTI = 'EPS' or TIP_ENTI = 'AFP' or TIP_ENTI = 'ARP')\n"
    "     AND  TIP_ENTI = :P_TIP_ENTI\n"
    "     AND  COD_ENTI = :P_COD_ENTI",
    kEntityParams};

// The contract list selects both of these keys, cod_empr and cod_gpro.
inline constexpr ParamDef kRateParams[] = {{"P_COD_EMPR", ftSmallint}, {"P_COD_GPRO", ftSmallint}};
// The names emp_pens and pat_pens also occur in QryNmParam, where they belong to the company as a
// whole. Here they belong to one cod_gpro, so it matters which dataset a rate is read from.
inline constexpr FieldDef kRateFields[] = {
    {"emp_salu", ftFloat}, {"pat_salu", ftFloat}, {"emp_pens", ftFloat}, {"pat_pens", ftFloat},
};
// Both conditions must hold, so a cod_gpro without a row of its own for this company yields no
// record, and no default is supplied by the statement.
inline constexpr ClientDataSetDesign kQryNmPasso = {
    "QryNmPasso", "DtsPNmPasso",
    "select emp_salu, pat_salu, emp_pens, pat_pens\n"
    "from nm_passo\n"
    "where (cod_empr = :P_COD_EMPR) and\n"
    "(cod_gpro = :P_COD_GPRO)",
    kRateParams, kRateFields};

// Both dates carry a time, which counts in the comparisons of the statement below.
inline constexpr ParamDef kLeaveParams[] = {
    {"CODEMPR", ftSmallint}, {"FECINIC", ftDateTime}, {"FECFINA", ftDateTime},
};
// Adds up the two leave amounts per EPS entity over a period that includes both ends. An end of 31
// January at midnight leaves out a row stamped later that day. Because of the grouping, an entity
// without rows in the period has no record at all, rather than one with zeros.
inline constexpr ClientDataSetDesign kQryNmCaaut = {
    "QryNmCaaut", "DtsPNmCaaut",
    "SELECT  TIP_ENTI, COD_ENTI,\n"
    "                SUM(VLR_INCA) AS VLR_INCA, \n"
    "                SUM(VLR_LMAT) AS VLR_LMAT\n"
    "FROM     NM_CAAUT\n"
    "WHERE  COD_EMPR  = :CODEMPR\n"
    " AND       FEC_PROC   >= :FECINIC\n"
    " AND       FEC_PROC  <= :FECFINA\n"
    " AND       TIP_ENTI = 'EPS'\n"
    "GROUP BY TIP_ENTI, COD_ENTI",
    kLeaveParams};

// ---- The contract list ----

inline constexpr FieldDef kContractFields[] = {
    {"cod_empr",       ftSmallint,  0,  "Código Empresa"},
    {"cod_empl",       ftFloat,     0,  "Identificación"},
    {"nro_cont",       ftString,    12, "Nro. Contrato"},
    {"ind_acti",       ftString,    1,  "Indicador Actividad"},
    {"cod_tnom",       ftSmallint,  0,  "Clase Nómina"},
    {"cod_ccos",       ftSmallint,  0,  "Centro de Costo"},
    {"cod_cenp",       ftSmallint,  0,  "Centro de Pago"},
    {"cod_gpro",       ftSmallint,  0,  "Grupo Prototipos"},
    {"sue_basi",       ftFloat,     0,  "Sueldo Básico"},
    {"cod_carg",       ftString,    6,  "Cargo"},
    {"rmt_nive",       ftInteger,   0,  "Dependencia"},
    {"cod_enti",       ftSmallint,  0,  "Entidad"},
    {"tip_pens",       ftString,    1,  "Tipo Pensión"},
    {"act_esta",       ftString,    1,  "Operación"},
    {"act_usua",       ftString,    8,  "Usuario"},
    {"act_hora",       ftDateTime,  0,  "Fecha"},
    {"fec_inic",       ftDateTime,  0,  "Fecha Novedad"},
    {"ant_enti",       ftFixedChar, 5,  "Entidad Anterior"},
    {"ant_sucu",       ftFixedChar, 10, "Sucursal Anterior"},
    {"fec_deja",       ftDateTime,  0,  "Fecha de Retiro "},
    {"DtfNmbEmpleado", ftString,    50, "Nombres Empleado", FieldKind::Calculated},
};
/// `GenerarSql` gives it its statement.
inline constexpr ClientDataSetDesign kQryNmContr = {
    .name = "QryNmContr", .provider = "DtsPNmContr", .fields = kContractFields};

// ConsultarNombreEmpleado sets both by name before each opening. The identification is a float
// here as in the contract list, from which it is taken.
inline constexpr ParamDef kEmployeeParams[] = {{"P_COD_EMPR", ftSmallint}, {"P_COD_EMPL", ftFloat}};
// The two parts are trimmed and joined by ConsultarNombreEmpleado to fill the calculated field of
// the contract list.
inline constexpr FieldDef kEmployeeFields[] = {{"NOM_EMPL", ftString, 40}, {"APE_EMPL", ftString, 40}};
/// The provider holds the statement.
inline constexpr ClientDataSetDesign kQryBiEmple = {
    .name = "QryBiEmple", .provider = "DtsPBiEmple", .params = kEmployeeParams, .fields = kEmployeeFields};

// ---- One contract's amounts ----

inline constexpr ParamDef kExistenceParams[] = {
    {"PSMCOD_EMPR", ftSmallint}, {"PFLCOD_EMPL", ftFloat}, {"PSTNRO_CONT", ftString},
    {"PDTFEC_INIC", ftDate},     {"PDTFEC_FINA", ftDate},  {"PSTTIP_PLAN", ftUnknown},
};
// One column is enough to tell whether there is a matching row.
inline constexpr FieldDef kExistenceFields[] = {{"COD_CCOS", ftSmallint}};
// Looks for rows of one contract and plan type with a date from the first to the last day given,
// both included. Nothing is summed, so no match means an empty dataset. With several matches the
// descending order puts the highest COD_CCOS first.
inline constexpr ClientDataSetDesign kQryNmAutol = {
    "QryNmAutol", "DtsPNmAutol",
    "SELECT COD_CCOS\n"
    "  FROM NM_AUTOL\n"
    " WHERE COD_EMPR = :PSMCOD_EMPR AND COD_EMPL = :PFLCOD_EMPL AND NRO_CONT = :PSTNRO_CONT AND\n"
    "         FEC_PROC BETWEEN :PDTFEC_INIC AND :PDTFEC_FINA\n"
    "AND TIP_PLAN    = :PSTTIP_PLAN\n"
    " ORDER BY COD_CCOS DESC ",
    kExistenceParams, kExistenceFields};

// A contract is identified by company, employee and contract number together; the concept code
// then picks the amount within it.
inline constexpr ParamDef kPayrollParams[] = {
    {"psmcod_empr", ftSmallint}, {"pdocod_empl", ftFloat},    {"pdtfec_inic", ftDate},
    {"pdtfec_fina", ftDate},     {"psmcod_conc", ftSmallint}, {"pstnro_cont", ftString},
};
// A statement that replaces the one below must still return its sum under this name. In SQL a sum
// over no rows is null, not zero, so a record is there even when nothing matched.
inline constexpr FieldDef kPayrollFields[] = {{"val_acum", ftFloat}};
/// Each lookup replaces the statement with one for the chosen source.
inline constexpr ClientDataSetDesign kQryBase = {
    "QryBase", "DtsPBase",
    "select sum(val_acum)  as val_acum\n"
    "from nm_preno \n"
    "where cod_empr = :psmcod_empr\n"
    "and cod_empl = :pdocod_empl\n"
    "and (fec_acum >= :pdtfec_inic and fec_acum <= :pdtfec_fina)\n"
    "and cod_conc = :psmcod_conc\n"
    "and nro_cont = :pstnro_cont",
    kPayrollParams, kPayrollFields};

// Used by both of the next two designs, whose statements filter on the same six values.
inline constexpr ParamDef kAssessmentParams[] = {
    {"PSMCOD_EMPR", ftSmallint}, {"PDTFEC_INIC", ftDate},   {"PDTFEC_FINA", ftDate},
    {"PDOCOD_EMPL", ftFloat},    {"PSTNRO_CONT", ftString}, {"PSTTIP_PLAN", ftString},
};
// One list serves the summed and the unsummed query. That works because each sum is given the name
// of its own column; a column added here has to be added to both statements.
inline constexpr FieldDef kAssessmentFields[] = {
    {"ING_SALU", ftFloat}, {"ING_PENS", ftFloat}, {"ING_ARPS", ftFloat}, {"CSA_PATR", ftFloat},
    {"CSA_EMPL", ftFloat}, {"VAR_FSPS", ftFloat}, {"COP_EMPL", ftFloat}, {"COP_PATR", ftFloat},
    {"COP_PAAR", ftFloat}, {"AFP_SSOL", ftFloat}, {"AFP_SSUB", ftFloat}, {"CAR_PATR", ftFloat},
    {"TAR_PATR", ftFloat}, {"UPC_VALO", ftFloat}, {"IGE_VALO", ftFloat}, {"IMA_VALO", ftFloat},
};
// Adds up the contract's rows for the period and plan type into a single record. If no row matches
// there is still one record, with null in its fields, so an empty result can't be told from the
// record count.
inline constexpr ClientDataSetDesign kQryAutol = {
    "QryAutol", "DtsPAutol",
    "SELECT SUM(ING_SALU) AS ING_SALU,\n"
    "       SUM(ING_PENS) AS ING_PENS,\n"
    "       SUM(ING_ARPS) AS ING_ARPS,\n"
    "       SUM(CSA_PATR) AS CSA_PATR,\n"
    "       SUM(CSA_EMPL) AS CSA_EMPL,\n"
    "       SUM(VAR_FSPS) AS VAR_FSPS,\n"
    "       SUM(COP_EMPL) AS COP_EMPL,\n"
    "       SUM(COP_PATR) AS COP_PATR,\n"
    "       SUM(COP_PAAR) AS COP_PAAR,\n"
    "       SUM(AFP_SSOL) AS AFP_SSOL,\n"
    "       SUM(AFP_SSUB) AS AFP_SSUB,\n"
    "       SUM(CAR_PATR) AS CAR_PATR,\n"
    "       SUM(TAR_PATR) AS TAR_PATR,\n"
    "       SUM(UPC_VALO) AS UPC_VALO,\n"
    "       SUM(IGE_VALO) AS IGE_VALO,\n"
    "       SUM(IMA_VALO) AS IMA_VALO\n"
    "FROM NM_AUTOL\n"
    "WHERE COD_EMPR = :PSMCOD_EMPR\n"
    "AND FEC_PROC >= :PDTFEC_INIC\n"
    "AND FEC_PROC <= :PDTFEC_FINA\n"
    "AND COD_EMPL = :PDOCOD_EMPL\n"
    "AND NRO_CONT = :PSTNRO_CONT\n"
    "AND TIP_PLAN    = :PSTTIP_PLAN",
    kAssessmentParams, kAssessmentFields};
// Selects by the same conditions as QryAutol but returns the rows one by one: two rows with
// ING_SALU 100 and 200 give two records here and a single 300 there. No match gives an empty
// dataset. The statement sets no order, so code must not rely on which row comes first.
inline constexpr ClientDataSetDesign kQryAutolSn = {
    "QryAutolSn", "DtsPAutolSn",
    "SELECT ING_SALU,\n"
    "       ING_PENS,\n"
    "       ING_ARPS,\n"
    "       CSA_PATR,\n"
    "       CSA_EMPL,\n"
    "       VAR_FSPS,\n"
    "       COP_EMPL,\n"
    "       COP_PATR,\n"
    "       COP_PAAR,\n"
    "       AFP_SSOL,\n"
    "       AFP_SSUB,\n"
    "       CAR_PATR,\n"
    "       TAR_PATR,\n"
    "       UPC_VALO,\n"
    "       IGE_VALO,\n"
    "       IMA_VALO\n"
    "FROM NM_AUTOL\n"
    "WHERE COD_EMPR  = :PSMCOD_EMPR\n"
    "  AND FEC_PROC >= :PDTFEC_INIC\n"
    "  AND FEC_PROC <= :PDTFEC_FINA\n"
    "  AND COD_EMPL  = :PDOCOD_EMPL\n"
    "  AND NRO_CONT  = :PSTNRO_CONT\n"
    "  AND TIP_PLAN  = :PSTTIP_PLAN",
    kAssessmentParams, kAssessmentFields};

// ---- The rows of the listing ----

inline constexpr FieldDef kListingFields[] = {
    {"COD_EMPL", ftFloat},     {"NRO_CONT", ftString, 12}, {"IND_ACTI", ftString, 1}, {"COD_TNOM", ftSmallint},
    {"COD_CCOS", ftSmallint},  {"COD_CENP", ftSmallint},   {"COD_GPRO", ftSmallint},  {"SUE_BASI", ftFloat},
    {"COD_CARG", ftString, 6}, {"RMT_NIVE", ftInteger},    {"COD_ENTI", ftSmallint},  {"TIP_PENS", ftString, 1},
    {"NOM_EMPL", ftString, 100},
};

// clang-format on

}  // namespace torvix::report_design
