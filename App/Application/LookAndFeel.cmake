# The look and feel of Application: the look-and-feel manager (themes, the
# combined style sheet with fonts, locales and translators), the look-and-feel
# menus, the colour dialog helper and the confirmation box. Included by this
# folder's CMakeLists.txt.
#
# The manager holds the style-sheet expander as an IQssExpander, the interface
# of Utils/QssExpander; the main program creates the expander.
target_link_libraries(Application PRIVATE QssExpander)
target_sources(Application PRIVATE
  ChooseLocale.cpp
  ColorDialogHelper.cpp
  ConfirmationAlertBox.cpp
  ILookAndFeelManager.cpp
  ILookAndFeelObserver.cpp
  LookAndFeelHandler.cpp
  LookAndFeelManager.cpp)

if(NOT TARGET ApplicationLookAndFeelTests)
  add_subdirectory(tests/LookAndFeel)
endif()
