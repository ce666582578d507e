#include "GermanOrder.h"

#include <QCollator>
#include <QLocale>

namespace tavolen {

int germanCompare(const QString& left, const QString& right) {
    static const QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    return collator.compare(left, right);
}

} // namespace tavolen
