/*
 * Runs each request on the record synchronously. It first calls open() on the file, which opens
 * only once, then hands the work to the writer or the reader, which share the file and the
 * session. said() gives a failure with no message from Qt a translated "unknown error".
 */
#include "cDealStore.h"

#include <QCoreApplication>

namespace {

// A failure Qt gave no words for still needs some.
bool said(bool ok, QString& error)
{
    if (!ok && error.isEmpty())
        error = QCoreApplication::translate("cDealHistory", "unknown error");
    return ok;
}

} // namespace

cDealStore::cDealStore(const QString& path) : file(path), writer(file, session), reader(file, session) {}

void cDealStore::write(const DealRecord& deal)
{
    file.open();
    writer.write(deal);
}

cDealStore::Figures cDealStore::figures()
{
    file.open();
    return reader.figures();
}

bool cDealStore::exportCsv(const QString& target, QString& error)
{
    file.open();
    return said(reader.exportCsv(target, error), error);
}

bool cDealStore::clear(QString& error)
{
    file.open();
    return said(writer.clear(error), error);
}

cDealStore::Keeping cDealStore::keeping()
{
    file.open();
    return file.keeping();
}
