#pragma once

#include <gtest/gtest.h>

#include <QByteArray>

#include "foundation/webaddresses.h"
#include "support/testenv.h"

namespace havrion::test {

// Writes a web-service settings file with a value out of range and makes the program read the
// file again; puts the shipped file and the settings in force back when it goes, also when
// the test stopped half-way.
class FaultyWebServiceFile {
public:
    FaultyWebServiceFile()
        : m_saved(webServiceSettings()), m_file(WebServiceSettingsFileName()), m_shipped(readFileBytes(m_file))
    {
        EXPECT_FALSE(m_shipped.isEmpty());
        EXPECT_TRUE(writeFileBytes(m_file, "[Transfer]\nDeadlineSeconds=0\n"));
        ForgetWebServiceSettings();
    }
    ~FaultyWebServiceFile()
    {
        EXPECT_TRUE(writeFileBytes(m_file, m_shipped));
        setWebServiceSettings(m_saved);
    }
    FaultyWebServiceFile(const FaultyWebServiceFile &) = delete;
    FaultyWebServiceFile &operator=(const FaultyWebServiceFile &) = delete;

private:
    WebServiceSettings m_saved;
    QString m_file;
    QByteArray m_shipped;
};

}  // namespace havrion::test
