#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <numeric>

#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

QString threeDigits(qint64 number) {
    return QString::number(number).rightJustified(3, '0');
}

}  // namespace

QString TDtmGnLibre::GenerarSecuenciaArchivo(const QString& pStFileName, bool pBoUseExist) const {
    const QString extension = QRegularExpression(R"(\.[^./\\:]*\z)").match(pStFileName).captured();
    const QString folderAndStem = pStFileName.chopped(extension.size());
    for (qint64 number = 1;; ++number) {
        const QString candidate = folderAndStem + '_' + threeDigits(number) + extension;
        if (!QFileInfo::exists(candidate) || (pBoUseExist && !ArchivoenUso(candidate)))
            return candidate;
    }
}

void TDtmGnLibre::GenerarSecuenciaArchivo(const QString& pStFileName, const QString& pStFileExt,
                                          QString& pStArchivoError) const {
    std::array<int, 100> numbers;
    std::iota(numbers.begin(), numbers.end(), 0);
    std::shuffle(numbers.begin(), numbers.end(), *QRandomGenerator::global());
    for (const int number : numbers) {
        const QString candidate = pStFileName + threeDigits(number) + '.' + pStFileExt;
        if (!QFileInfo::exists(candidate) || canOpenExclusively(candidate, QIODevice::WriteOnly)) {
            pStArchivoError = candidate;
            return;
        }
    }
    throw IoError(u"No queda ningún nombre disponible para %1###.%2"_s.arg(pStFileName, pStFileExt));
}

bool TDtmGnLibre::ArchivoenUso(const QString& pStFileName) const {
    return QFileInfo::exists(pStFileName) && !canOpenExclusively(pStFileName, QIODevice::ReadWrite);
}

}  // namespace torvix
