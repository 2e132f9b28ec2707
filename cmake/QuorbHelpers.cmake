# One place that registers every test, so each gets the same environment.
#   quorb_add_test(NAME name SOURCES ... [LIBRARIES ...] [WIDGETS] [GTEST])
# WIDGETS runs it on Qt's offscreen platform; GTEST links GoogleTest's main.
find_package(GTest REQUIRED)

function(quorb_add_test)
    cmake_parse_arguments(ARG "WIDGETS;GTEST" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES})
    if(ARG_GTEST)
        target_link_libraries(${ARG_NAME} PRIVATE GTest::gtest_main)
    endif()
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    if(ARG_WIDGETS)
        set_tests_properties(${ARG_NAME} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
