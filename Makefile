# Shortcuts for the README's commands (scripts/run, scripts/test, scripts/dist).
#   make run              build and start the saver (qv.scr /s) under Wine
#   make run ARGS=/c      the same for the setup dialog (or any switch)
#   make run ARGS=joinlist   the sign-up window (ARGS="setsaver PATH": the installer)
#   make test             build every tree and run every test
#   make dist             the installer, the zip and SHA256SUMS in dist/
.PHONY: run test dist
ARGS ?= /s

run:
	scripts/run $(ARGS)

test:
	scripts/test

dist:
	scripts/dist
