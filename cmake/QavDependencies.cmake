# Every dependency comes from Debian's packages; a missing one stops the configuration.
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Sql Network Xml Charts PrintSupport OpenGL
  Multimedia MultimediaWidgets WebEngineWidgets Test Svg)
find_package(OpenCV 4 REQUIRED COMPONENTS core imgproc)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(PkgConfig REQUIRED)
pkg_check_modules(DXFLIB REQUIRED IMPORTED_TARGET dxflib)
pkg_check_modules(QRCODEGEN REQUIRED IMPORTED_TARGET qrcodegencpp)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(QUAZIP REQUIRED IMPORTED_TARGET quazip)
find_path(QUAZIP_INCLUDE_DIR quazip.h PATH_SUFFIXES quazip5 REQUIRED)
if(NOT TARGET Qav::QuaZip)
  add_library(Qav::QuaZip INTERFACE IMPORTED)
  target_link_libraries(Qav::QuaZip INTERFACE PkgConfig::QUAZIP Qt5::Core)
  target_include_directories(Qav::QuaZip INTERFACE ${QUAZIP_INCLUDE_DIR})
endif()
find_program(QAV_FFMPEG ffmpeg REQUIRED)
