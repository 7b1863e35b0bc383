// Auto-join links as a browser hands them over, and the command lines and program names that carry the same fields.
#include "app/AutoJoinInfoFromCmdLine.h"
#include "app/AutoJoinInfoFromFileName.h"
#include "app/AutoJoinInfoFromURI.h"
#include "app/AutoJoinInfoMap.h"

using namespace application::autojoin;

namespace {

const QString kProgram = QStringLiteral("/opt/nevaro/nevaro");

void readSource(AutoJoinInfo& source)
{
    AutoJoinInfoMap record;
    source.detectObfuscatedMode();
    if (source.check(false))
        source.extractAutoJoinInfoToMap(record, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A shell may have split the link at blanks.
    QStringList arguments = text.split(u' ');
    arguments.prepend(kProgram);
    {
        AutoJoinInfoFromURI link(arguments, QStringLiteral("nevaro"));
        readSource(link);
        AutoJoinInfoFromURI::maskedLink(text);
    }
    {
        AutoJoinInfoFromCmdLine commandLine(arguments);
        readSource(commandLine);
    }
    {
        AutoJoinInfoFromFileName fileName(QStringLiteral("/opt/nevaro/") + text);
        readSource(fileName);
    }
    return 0;
}
