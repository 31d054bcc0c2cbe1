/*
 * Puts the data module together and answers the template's calls. The constructor builds the data
 * sets, the exports and the report and registers the script functions; attach must follow before
 * anything needs the form, the company's data or a connection. While printing, the report comes
 * back with a function or variable name, and the two handlers answer from the module's public
 * state and the form.
 */
#include "report/data/dtm_belvoro.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "report/data/dataset_designs.h"
#include "report/data/listing_template.h"

namespace torvix {
namespace {

// Serves both registration and dispatch, so an operation added here is declared to the report and
// can be called without further edits.
constexpr struct {
    QStringView name;
    bool (TDtmBelvoro::*operation)();
} kScriptFunctions[] = {
    {u"AjustarTitulos", &TDtmBelvoro::AjustarTitulos},
    {u"ConsultarEntidad", &TDtmBelvoro::ConsultarEntidad},
    {u"ImprimirDetalle", &TDtmBelvoro::ImprimirDetalle},
    {u"ImprimirTotales", &TDtmBelvoro::ImprimirTotales},
    {u"ImprimirGranTotales", &TDtmBelvoro::ImprimirGranTotales},
};

}  // namespace

using namespace report_design;

QPointer<TDtmBelvoro> DtmBelvoro;

TDtmBelvoro::TDtmBelvoro()
    : TDataModule("DtmBelvoro"),
      QryParco(this, kQryParco),
      QryNmParam(this, kQryNmParam),
      QryCuent(this, kQryCuent),
      QryNmContr(this, kQryNmContr),
      QryNmAutol(this, kQryNmAutol),
      QryBase(this, kQryBase),
      QryAutol(this, kQryAutol),
      QryNmPasso(this, kQryNmPasso),
      QryNmCaaut(this, kQryNmCaaut),
      QryAutolSn(this, kQryAutolSn),
      QryData(this, "QryData", kListingFields),
      QRyDatosPrueba(this, "QRyDatosPrueba", kListingFields),
      QryBiEmple(this, kQryBiEmple),
      frxQryData{"QryData", &QryData},
      frxQryGnEmpre{"QryGnEmpre"},
      frxBelvoro(listingTemplate(), {&frxQryData, &frxQryGnEmpre}, {&frxPDFExport1, &frxJPEGExport1}) {
    // Keeps each entity's contracts together. The template starts a group whenever COD_ENTI
    // changes, so unsorted rows would split an entity into several headings and subtotals.
    QryData.setIndexFieldNames("COD_ENTI;COD_EMPL");
    QryData.createDataSet();
    QRyDatosPrueba.createDataSet();
    QryNmContr.OnCalcFields = std::bind_front(&TDtmBelvoro::QryNmContrCalcFields, this);
    frxPDFExport1.Author = "FastReport";
    frxPDFExport1.Subject = "FastReport PDF export";
    frxBelvoro.OnUserFunction = std::bind_front(&TDtmBelvoro::frxBelvoroUserFunction, this);
    frxBelvoro.OnGetValue = std::bind_front(&TDtmBelvoro::frxBelvoroGetValue, this);
    DataModuleCreate(this);
}

// The form, connection and company data are kept by address, not copied, so they must outlive
// their use here.
void TDtmBelvoro::attach(ReportFront& form, TCustomRemoteServer& connection, TDataSet& company) {
    form_ = &form;
    frxQryGnEmpre.DataSet = &company;
    // Reaches the query data sets as children of the module, so a new one built with it as parent
    // is connected too. The cast passes over the listing's own in-memory sets.
    for (QObject* component : children()) {
        if (auto* dataSet = dynamic_cast<SClientDataSet*>(component))
            dataSet->RemoteServer = &connection;
    }
}

// Turns use before attach into an error message instead of a null access.
ReportFront& TDtmBelvoro::form() const {
    if (!form_)
        throw Error("El formulario del reporte no se ha creado.");
    return *form_;
}

void TDtmBelvoro::DataModuleCreate(QObject*) {
    for (const auto& function : kScriptFunctions)
        frxBelvoro.AddFunction(u"Function %1: Boolean;"_s.arg(function.name));
}

Variant TDtmBelvoro::frxBelvoroUserFunction(const QString& MethodName, const Variant&) {
    for (const auto& function : kScriptFunctions) {
        if (sameName(function.name, MethodName))
            return (this->*function.operation)();
    }
    // A name outside the table yields an empty Variant, not an error.
    return {};
}

// An unknown name leaves Value as it came in. The entries after gBoDetalle go through form() and
// so raise before attach.
void TDtmBelvoro::frxBelvoroGetValue(const QString& VarName, Variant& Value) const {
    if (VarName == u"gBoSaltoPagina")
        Value = gBoSaltoPagina;
    else if (VarName == u"gBoDetalle")
        Value = gBoDetalle;
    else if (VarName == u"gStNomProg")
        Value = form().getNomProg();
    else if (VarName == u"gStCodUsua")
        Value = form().CodiUsua();
    else if (VarName == u"gDescripcionReporte")
        Value = reportDescription();
    else if (VarName == u"gObservaciones")
        Value = form().criteria().observation;
}

QString TDtmBelvoro::reportDescription() const {
    // Any letter but 'S' and 'P' gets the occupational-risk title, so a further concept needs its
    // own case here.
    const QString title = gChConc == 'S'   ? "Reporte de Salud.  "
                          : gChConc == 'P' ? "Reporte de Pension.  "
                                           : "Reporte de Riesgos Profesionales  ";
    const Criteria criteria = form().criteria();
    return title + "Rango de Fechas : " + criteria.startDateText + " - " + criteria.endDateText;
}

}  // namespace torvix
