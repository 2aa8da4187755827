// placeholder until the stores land
