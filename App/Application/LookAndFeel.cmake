# The look and feel of Application: the look-and-feel manager (themes, the
# combined style sheet with fonts, locales and translators), the look-and-feel
# menus, the colour dialog helper and the confirmation box. Included by this
# folder's CMakeLists.txt.
#
# IQssExpander comes from Utils/QssExpander as a header only: the manager
# calls it through its table of virtual functions, so Application does not
# link QssExpander (the main program links both).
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
