// scenario runner
