// The score sheet: the seat names, then the running totals after every game.
ListTab { }
