# Which include roots each folder of src/ may use: a folder sees its own layer and the layers below
# it, never one above. A file belongs to the longest folder listed that holds it. Includes are written
# from src/ ("engine/GraphRequest.h"); the first path part (or two, where listed) is the root.
set(QUORVANE_LAYER_RULES
  "platform/testing=platform"
  "platform/posix=platform"
  "platform/qt=platform"
  "platform=platform"
  "engine=platform engine"
  "entry=platform entry"
  "records=platform records"
  "records/cli=platform records cli/support"
  "ui=platform engine entry records ui"
  "grapher=platform engine entry records ui grapher cli/support"
  "levels=platform engine levels"
  "practice=platform engine entry records ui levels practice cli/support"
  "games=platform engine entry records ui levels games cli/support"
  "teacher=platform engine entry records ui levels games teacher"
  "help=platform engine entry records ui help"
  "shell=platform engine entry records ui grapher levels practice games teacher help shell"
  "cli=platform engine entry records ui grapher levels practice games teacher help cli"
  "app=platform engine entry records ui grapher levels practice games teacher help shell app")
