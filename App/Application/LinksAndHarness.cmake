# The links and the test harness of Application: the preferred browser and
# URL opening, the e-mail collector, the open-window waiter, touch gestures,
# the menu action handler and the command-line test harness. Included by this
# folder's CMakeLists.txt.
target_sources(Application PRIVATE
  AbstractPreferredBrowser.cpp
  PreferredBrowser.cpp
  URLHandler.cpp
  LogURLHandler.cpp
  Extensions/EmailCollector/EmailCollector.cpp
  OpenWindowWaiter.cpp
  GestureConsumer.cpp
  GestureProducer.cpp
  GestureRouter.cpp
  GestureEmitter.cpp
  GestureScroller.cpp
  MacMenuActionHandler.cpp
  Testing/ITest.cpp
  Testing/Testing.cpp
  Testing/SslTest.cpp
  Testing/SegfaultTest.cpp
  Testing/DummytTestLocales.cpp
  Testing/UrlTest/UrlTest.cpp)

# The e-mail collector posts its form through Qt Network.
target_link_libraries(Application PRIVATE Qt5::Network)

if(NOT TARGET ApplicationLinksTests)
  add_subdirectory(tests/LinksAndHarness)
endif()
