// The Qt test programs (windows, application layer) need one QApplication
// for the whole run. Listing the tests needs none, so test discovery works
// without a display.
#include <QApplication>

#include <gtest/gtest.h>

#include "modo_flotante.h"

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    EstablecerModoFlotante();
    QApplication aplicacion(argc, argv);
    return RUN_ALL_TESTS();
}
