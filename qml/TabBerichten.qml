// The message log: every event of play; a tapped line opens in full.
ListTab {
    selectable: true
}
