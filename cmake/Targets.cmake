# The few kinds of target that the project is made of.

# Parsing Qt's headers is most of the cost of a file, so each set is compiled once and shared by all targets.
function(nevaro_add_precompiled_headers set)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    set(source ${PROJECT_BINARY_DIR}/precompiled_${set}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(nevaro_precompiled_${set} OBJECT EXCLUDE_FROM_ALL ${source})
    set_target_properties(nevaro_precompiled_${set} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_link_libraries(nevaro_precompiled_${set} PRIVATE ${arg_LIBRARIES})
    list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
    target_precompile_headers(nevaro_precompiled_${set} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers
    algorithm array atomic chrono condition_variable functional map memory mutex optional span string thread vector
    QByteArray QCoreApplication QDateTime QDir QHash QList QMap QObject QSharedPointer QString QThread QTimer QVariant)
nevaro_add_precompiled_headers(core HEADERS ${core_headers} LIBRARIES Qt6::Core)
nevaro_add_precompiled_headers(widgets LIBRARIES Qt6::Widgets
    HEADERS ${core_headers} QAction QApplication QBoxLayout QDialog QLabel QMenu QMouseEvent QPainter QPushButton)

# Gives a target the project's include root and a set of precompiled headers.
function(nevaro_configure_target target headers)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE Qt6::Core)
    target_precompile_headers(${target} REUSE_FROM nevaro_precompiled_${headers})
    # Generated sources need no other library to be built first, which lets the layers compile side by side.
    set_target_properties(${target} PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# nevaro_add_library(<name> [WIDGETS] SOURCES <file>... [PUBLIC <library>...] [PRIVATE <library>...])
#
# One layer, linked as nevaro::<name>. WIDGETS is for a layer that has windows.
function(nevaro_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(nevaro_${name} STATIC ${arg_SOURCES})
    add_library(nevaro::${name} ALIAS nevaro_${name})
    target_link_libraries(nevaro_${name} PUBLIC Qt6::Core ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_WIDGETS)
        target_link_libraries(nevaro_${name} PUBLIC Qt6::Widgets)
        nevaro_configure_target(nevaro_${name} widgets)
    else()
        nevaro_configure_target(nevaro_${name} core)
    endif()
endfunction()

# nevaro_add_client_module(<name> SOURCES <file>... [LIBRARIES <library>...])
#
# A folder of the controller's layer. These call each other, so together they form one library, nevaro::client.
function(nevaro_add_client_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    if(NOT TARGET nevaro_client)
        add_library(nevaro_client STATIC)
        add_library(nevaro::client ALIAS nevaro_client)
        add_library(nevaro_client_dependencies INTERFACE)
        target_link_libraries(nevaro_client_dependencies INTERFACE Qt6::Network Qt6::Svg Qt6::Widgets Qt6::Xml)
        target_link_libraries(nevaro_client PUBLIC nevaro_client_dependencies)
    endif()
    add_library(nevaro_${name} OBJECT ${arg_SOURCES})
    nevaro_configure_target(nevaro_${name} widgets)
    target_link_libraries(nevaro_client_dependencies INTERFACE ${arg_LIBRARIES})
    target_link_libraries(nevaro_${name} PRIVATE nevaro_client_dependencies)
    target_sources(nevaro_client PRIVATE $<TARGET_OBJECTS:nevaro_${name}>)
endfunction()

# nevaro_add_program(<name> SOURCES <file>... [LIBRARIES <library>...])
function(nevaro_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    nevaro_configure_target(${name} core)
endfunction()

# nevaro_add_test(<name> LABEL <label> [WIDGETS | OWN_MAIN] [TIMEOUT <seconds>] SOURCES <file>...
#                 [LIBRARIES <library>...] [PROGRAMS <target>...] [RESOURCE_LOCK <resource>...])
#
# A GoogleTest program, <name>_test. CTest runs each case in a process of its own, in an empty temporary home, under a
# QCoreApplication or, with WIDGETS, an off-screen QApplication. PROGRAMS are the programs that the cases start.
# RESOURCE_LOCK names machine-wide resources that the cases hold, so that CTest never runs two holders of one at once.
function(nevaro_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;OWN_MAIN" "LABEL;TIMEOUT" "SOURCES;LIBRARIES;PROGRAMS;RESOURCE_LOCK")
    set(lock)
    if(arg_RESOURCE_LOCK)
        set(lock RESOURCE_LOCK "${arg_RESOURCE_LOCK}")
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    add_executable(${name}_test ${arg_SOURCES})
    target_link_libraries(${name}_test PRIVATE nevaro::test_support GTest::gmock ${arg_LIBRARIES})
    if(arg_WIDGETS)
        target_link_libraries(${name}_test PRIVATE nevaro::test_main_widgets)
    elseif(NOT arg_OWN_MAIN)
        target_link_libraries(${name}_test PRIVATE nevaro::test_main)
    endif()
    nevaro_configure_target(${name}_test tests)
    if(arg_PROGRAMS)
        add_dependencies(${name}_test ${arg_PROGRAMS})
    endif()
    gtest_discover_tests(${name}_test
        TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${arg_TIMEOUT} ${lock})
endfunction()

# nevaro_add_benchmark(<name> SOURCES <file>... [LIBRARIES <library>...] [PROGRAMS <target>...])
#
# A Google Benchmark program, <name>_bench. Link benchmark::benchmark_main unless it has a main function.
function(nevaro_add_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;PROGRAMS")
    nevaro_add_program(${name}_bench SOURCES ${arg_SOURCES}
        LIBRARIES nevaro::test_support benchmark::benchmark ${arg_LIBRARIES})
    if(arg_PROGRAMS)
        add_dependencies(${name}_bench ${arg_PROGRAMS})
    endif()
endfunction()
