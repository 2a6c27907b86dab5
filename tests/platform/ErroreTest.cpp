#include "platform/Errore.h"

#include <gtest/gtest.h>

using namespace talmor;

TEST(Errore, StandardReportHasTwoBlanksBeforeThePositiveNumber) {
    EXPECT_EQ(testoErroreStandard(53), QStringLiteral("Attenzione - Errore n.  53\nNon si può proseguire"));
    ErroreBasic e(errn::FileNotFound, QStringLiteral("x"));
    EXPECT_EQ(e.numero(), 53);
}
