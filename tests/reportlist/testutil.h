#pragma once

#include <QAbstractItemModelTester>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

// Attaches the item-model tester to a model for the guard's lifetime; every contract break it
// reports fails the running test. Its own warning mode would only print them.
class StrictModelTester
{
public:
    explicit StrictModelTester(QAbstractItemModel *model)
        : m_previous(install())
        , m_tester(model, QAbstractItemModelTester::FailureReportingMode::Warning)
    {}
    ~StrictModelTester()
    {
        qInstallMessageHandler(m_previous);
        s_previous = nullptr;
    }
    StrictModelTester(const StrictModelTester &) = delete;
    StrictModelTester &operator=(const StrictModelTester &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && context.category &&
            qstrcmp(context.category, "qt.modeltest") == 0) {
            ADD_FAILURE() << "item model contract broken: " << message.toStdString();
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    // Installed before the tester exists: it checks the model as soon as it is made.
    static QtMessageHandler install()
    {
        s_previous = qInstallMessageHandler(&StrictModelTester::handle);
        return s_previous;
    }
    static inline QtMessageHandler s_previous = nullptr;

    QtMessageHandler m_previous;
    QAbstractItemModelTester m_tester;
};
